// The premiums a practitioner moving into a company would pay into a life
// annuity to make up the yearly pension the company way loses: periodic
// premiums until retirement, or one premium at the move.
#pragma once

#include <string>

namespace velmora {

struct ParametresPrimesSel {
  std::string dossier;     // the client (9)
  std::string dateDebut;   // the move, AAAAMMJJ
  float tauxFrais = 0;     // entry fees, percent; 0 or less: the defaults
  float rendement = 0;     // yield, percent
};

struct PrimesRetraiteSel {
  float primePeriodique = 0;
  int duree = 0;            // years of periodic premiums
  float primeUnique = 0;
  float capitalUnique = 0;  // of the single premium at retirement
};

// Both premiums for the yearly loss |ecart|.
PrimesRetraiteSel CalculePrimesRetraiteSel(const ParametresPrimesSel& p, double ecart);

}  // namespace velmora
