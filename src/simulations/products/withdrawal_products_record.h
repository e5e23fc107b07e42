// The stored savings studies ending in programmed partial withdrawals
// (PRODUITS types "PURACPAR", single premium, and "PPRACPAR", periodic
// premiums): their first 154 bytes. The retirement comparison fills the
// same layout in memory.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/database/records.h"

namespace velmora {

struct RSimRetraitsPartiels {
  TexteCourt<8> Type;
  TexteCourt<8> SousCode;
  TexteCourt<9> Dossier;                    // dossier code and person digit
  TexteCourt<3> Sequence;
  TexteCourt<30> Libelle;
  uint8_t ModeCalcul;                       // 1: premium given; 2: withdrawal given
  EntierStocke<int16_t> Duree;              // years of saving
  ReelSimple TauxInflation;
  ReelSimple Prime;
  ReelSimple Retrait;                       // first withdrawal in today's money
  EntierStocke<int16_t> DureeRetraits;      // 0 or less in mode 1: until used up
  ReelSimple TauxIndexationRetraits;
  ReelSimple TauxFrais;
  ReelSimple TauxIndexation;                // of the premium (periodic premiums)
  ReelSimple TauxRendement;                 // during the saving phase
  ReelSimple TauxFraisPrecomptes;
  ReelSimple TauxRendementRetraits;         // during the withdrawals
  ReelSimple CapitalTerme;
  TexteCourt<1> UnitesDeCompte;             // "O": levies on each withdrawal's gain
  uint8_t Reserve110[16];
  TexteCourt<8> DateSouscription;           // AAAAMMJJ; blank: the work date
  uint8_t TypeFiscalite;                    // 1 income tax, 2 the more favourable, other flat
  uint8_t Reserve136[2];
  ReelSimple TauxMarginal;
  TexteCourt<1> Abattement;                 // "O": the allowance after 8 years
  ReelSimple CumulPrimes;
  ReelSimple ValeurReference;               // grown as if nothing were withdrawn
  TexteCourt<1> ContratDSK;                 // "O": gains free of income tax after 8 years
};
static_assert(sizeof(RSimRetraitsPartiels) == 154);
static_assert(offsetof(RSimRetraitsPartiels, Libelle) == 32);
static_assert(offsetof(RSimRetraitsPartiels, ModeCalcul) == 63);
static_assert(offsetof(RSimRetraitsPartiels, Duree) == 64);
static_assert(offsetof(RSimRetraitsPartiels, TauxInflation) == 66);
static_assert(offsetof(RSimRetraitsPartiels, Prime) == 70);
static_assert(offsetof(RSimRetraitsPartiels, Retrait) == 74);
static_assert(offsetof(RSimRetraitsPartiels, DureeRetraits) == 78);
static_assert(offsetof(RSimRetraitsPartiels, TauxIndexationRetraits) == 80);
static_assert(offsetof(RSimRetraitsPartiels, TauxFrais) == 84);
static_assert(offsetof(RSimRetraitsPartiels, TauxIndexation) == 88);
static_assert(offsetof(RSimRetraitsPartiels, TauxRendement) == 92);
static_assert(offsetof(RSimRetraitsPartiels, TauxFraisPrecomptes) == 96);
static_assert(offsetof(RSimRetraitsPartiels, TauxRendementRetraits) == 100);
static_assert(offsetof(RSimRetraitsPartiels, CapitalTerme) == 104);
static_assert(offsetof(RSimRetraitsPartiels, UnitesDeCompte) == 108);
static_assert(offsetof(RSimRetraitsPartiels, DateSouscription) == 126);
static_assert(offsetof(RSimRetraitsPartiels, TypeFiscalite) == 135);
static_assert(offsetof(RSimRetraitsPartiels, TauxMarginal) == 138);
static_assert(offsetof(RSimRetraitsPartiels, Abattement) == 142);
static_assert(offsetof(RSimRetraitsPartiels, CumulPrimes) == 144);
static_assert(offsetof(RSimRetraitsPartiels, ValeurReference) == 148);
static_assert(offsetof(RSimRetraitsPartiels, ContratDSK) == 152);

}  // namespace velmora
