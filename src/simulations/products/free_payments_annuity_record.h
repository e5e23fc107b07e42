// The stored study of free payments converted into a life annuity
// (PRODUITS type "VLIBVIAG"): its first 1726 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/database/records.h"

namespace velmora {

inline constexpr int kAnneesVersLibresRente = 99;

struct RSimVersLibresRente {
  TexteCourt<8> Type;
  TexteCourt<8> SousCode;
  TexteCourt<9> Dossier;
  TexteCourt<3> Sequence;
  TexteCourt<12> DateSouscription;       // as the list of simulations shows it
  TexteCourt<30> Libelle;
  TexteCourt<1> CadrePEP;                // "O": held within a PEP
  EntierStocke<int32_t> DureeVersements; // years of payments before the annuity
  uint8_t Inutilise82[4];
  EntierStocke<int32_t> Reversion;       // 1 or less none, 2: 60 %, 3 or more: 100 %
  uint8_t CodeTauxTechnique;             // 1: 0 %, 2 to 8: 0.5 % to 3.5 %
  TexteCourt<8> DateContrat;             // its year is row 1's
  TexteCourt<1> UniteCompte;
  uint8_t Inutilise102[6];
  ReelSimple Capital;                    // converted into the annuity
  uint8_t Inutilise112[4];
  ReelSimple TauxPrelevementComplementaire;
  ReelSimple TauxRendementNet[kAnneesVersLibresRente];  // year i in element i - 1
  ReelSimple TauxFrais[kAnneesVersLibresRente];
  ReelSimple TauxRendement[kAnneesVersLibresRente];
  ReelSimple Versements[kAnneesVersLibresRente];
  uint8_t Inutilise1704[16];
  ReelSimple TauxRevalorisationRente;    // before the technical rate is taken off
  uint8_t Inutilise1724[2];
};
static_assert(sizeof(RSimVersLibresRente) == 1726);
static_assert(offsetof(RSimVersLibresRente, DateSouscription) == 32);
static_assert(offsetof(RSimVersLibresRente, Libelle) == 45);
static_assert(offsetof(RSimVersLibresRente, CadrePEP) == 76);
static_assert(offsetof(RSimVersLibresRente, DureeVersements) == 78);
static_assert(offsetof(RSimVersLibresRente, Reversion) == 86);
static_assert(offsetof(RSimVersLibresRente, CodeTauxTechnique) == 90);
static_assert(offsetof(RSimVersLibresRente, DateContrat) == 91);
static_assert(offsetof(RSimVersLibresRente, UniteCompte) == 100);
static_assert(offsetof(RSimVersLibresRente, Capital) == 108);
static_assert(offsetof(RSimVersLibresRente, TauxPrelevementComplementaire) == 116);
static_assert(offsetof(RSimVersLibresRente, TauxRendementNet) == 120);
static_assert(offsetof(RSimVersLibresRente, TauxFrais) == 516);
static_assert(offsetof(RSimVersLibresRente, TauxRendement) == 912);
static_assert(offsetof(RSimVersLibresRente, Versements) == 1308);
static_assert(offsetof(RSimVersLibresRente, TauxRevalorisationRente) == 1720);

}  // namespace velmora
