// The dismemberment study ("IMPSELDEMBR"): an asset held by the client, the
// spouse or both, split into usufruct and bare ownership, valued by the
// scale of the tax code and economically from a revaluation and a yield.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/database/records.h"

namespace velmora {

// The stored study ("PUDEMEMB"), 154 bytes of the PRODUITS record.
struct RSimDemembrement {
  TexteCourt<8> Type;
  TexteCourt<8> SousCode;
  TexteCourt<9> Dossier;                // its 9th character: 1, 2 or 3 (both)
  TexteCourt<3> Sequence;
  TexteCourt<31> Designation;           // DOS code page
  EntierStocke<int16_t> Duree;          // years of the usufruct and of the valuation
  ReelSimple TauxInflation;             // fraction
  ReelSimple Valeur;                    // full ownership today
  uint8_t Libre74[4];
  ReelSimple TauxRevalorisation;        // fraction a year
  uint8_t Libre82[4];
  ReelSimple Rendement;                 // fraction a year
  uint8_t Libre90[58];
  EntierStocke<int16_t> NuProprietaire; // 2: the holder keeps the bare ownership
  EntierStocke<int16_t> AgeUsufruitier; // when the holder is bare owner
  EntierStocke<int16_t> Temporaire;     // 2: a temporary usufruct
};
static_assert(sizeof(RSimDemembrement) == 154);
static_assert(offsetof(RSimDemembrement, Dossier) == 18);
static_assert(offsetof(RSimDemembrement, Designation) == 32);
static_assert(offsetof(RSimDemembrement, Duree) == 64);
static_assert(offsetof(RSimDemembrement, Valeur) == 70);
static_assert(offsetof(RSimDemembrement, TauxRevalorisation) == 78);
static_assert(offsetof(RSimDemembrement, Rendement) == 86);
static_assert(offsetof(RSimDemembrement, NuProprietaire) == 148);
static_assert(offsetof(RSimDemembrement, AgeUsufruitier) == 150);
static_assert(offsetof(RSimDemembrement, Temporaire) == 152);

// The study of that key, zeros when PRODUITS has no record of exactly it.
RSimDemembrement ChargeEtudeDemembrement(const std::string& cleSimulation);

// value x (1 + rate/100)^years, and value / (1 + rate/100)^years; the value
// itself for 0 years or less.
double CapitaliseValeur(int annees, double tauxPourcent, double valeur);
double ActualiseValeur(int annees, double tauxPourcent, double valeur);

// The study row's text, cells as the report reads them, ending with a comma.
std::string TexteEtudeDemembrement(const RSimDemembrement& etude);

void PrepareImpSelDembr(const std::string& cleSimulation, const std::string& cleImpression);
void EcritEnteteImpSelDembr(const std::string& cleSimulation, const std::string& cleImpression);
void EcritEtudeSelDembr(const std::string& cleSimulation, const std::string& cleImpression);

}  // namespace velmora
