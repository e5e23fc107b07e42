// The stored life-annuity savings studies (PRODUITS types "PURENTVI", single
// premium, and "PPRENTVI", periodic premiums): their first 137 bytes. The
// retirement comparison and the company studies fill the same layout in
// memory.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/database/records.h"

namespace velmora {

struct RSimRenteViagere {
  TexteCourt<8> Type;
  TexteCourt<8> SousCode;
  TexteCourt<9> Dossier;                  // dossier code and person digit
  TexteCourt<3> Sequence;
  TexteCourt<30> Libelle;
  uint8_t ModeCalcul;                     // 2: the wished annuity gives the premium
  EntierStocke<int16_t> Duree;            // years of saving
  ReelSimple TauxInflation;
  ReelSimple Prime;                       // single or first yearly premium
  ReelSimple Rente;                       // first annuity in today's money
  EntierStocke<int16_t> CodeReversion;    // 1 or less none, 2: 60 %, 3 or more: 100 %
  ReelSimple TauxFrais;
  ReelSimple TauxIndexation;              // of the premium (periodic premiums)
  ReelSimple TauxRendement;
  ReelSimple TauxFraisPrecomptes;         // on the first premium, when it rounds to a percent
  ReelSimple TauxRevalorisation;
  ReelSimple CapitalTerme;
  ReelSimple TauxMarginal;
  ReelSimple FractionImposable;
  TexteCourt<1> CadrePEP;                 // "O": no income tax on the annuity
  TexteCourt<1> CalculTauxMarginal;       // "O": the rate from the household's tax
  TexteCourt<1> UnitesDeCompte;           // "O": the gross yield is credited
  uint8_t Reserve118[8];
  uint8_t CodeTauxTechnique;              // 1: 0 %, 2 to 8: 0.5 % to 3.5 %
  uint8_t Reserve127[10];
};
static_assert(sizeof(RSimRenteViagere) == 137);
static_assert(offsetof(RSimRenteViagere, Libelle) == 32);
static_assert(offsetof(RSimRenteViagere, ModeCalcul) == 63);
static_assert(offsetof(RSimRenteViagere, Duree) == 64);
static_assert(offsetof(RSimRenteViagere, TauxInflation) == 66);
static_assert(offsetof(RSimRenteViagere, Prime) == 70);
static_assert(offsetof(RSimRenteViagere, Rente) == 74);
static_assert(offsetof(RSimRenteViagere, CodeReversion) == 78);
static_assert(offsetof(RSimRenteViagere, TauxFrais) == 80);
static_assert(offsetof(RSimRenteViagere, TauxIndexation) == 84);
static_assert(offsetof(RSimRenteViagere, TauxRendement) == 88);
static_assert(offsetof(RSimRenteViagere, TauxFraisPrecomptes) == 92);
static_assert(offsetof(RSimRenteViagere, TauxRevalorisation) == 96);
static_assert(offsetof(RSimRenteViagere, CapitalTerme) == 100);
static_assert(offsetof(RSimRenteViagere, TauxMarginal) == 104);
static_assert(offsetof(RSimRenteViagere, FractionImposable) == 108);
static_assert(offsetof(RSimRenteViagere, CadrePEP) == 112);
static_assert(offsetof(RSimRenteViagere, CalculTauxMarginal) == 114);
static_assert(offsetof(RSimRenteViagere, UnitesDeCompte) == 116);
static_assert(offsetof(RSimRenteViagere, CodeTauxTechnique) == 126);

}  // namespace velmora
