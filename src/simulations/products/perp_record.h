// The stored PERP study (PRODUITS): its first 303 bytes, read by the PERP
// computations and printed by its producer; never written back.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/database/records.h"

namespace velmora {

struct RSimPERP {
  TexteCourt<8> Type;
  TexteCourt<8> SousCode;
  TexteCourt<9> CodeClient;  // the holder: dossier code and person digit
  TexteCourt<3> Sequence;
  uint8_t Saisie32[82];
  TexteCourt<1> Personne;  // the sections print only for this digit
  uint8_t Saisie116[68];
  ReelSimple TauxFrais;
  ReelSimple TauxIndexation;
  ReelSimple TauxRendement;
  ReelSimple TauxRevalorisation;   // 0: 5 %
  ReelSimple TauxFraisPrecomptes;  // 0: the first payment bears TauxFrais
  ReelSimple TauxFraisGestion;
  ReelSimple CodeReversion;      // 1 none, 2 60 %, 3 100 %
  TexteCourt<1> UnitesDeCompte;  // "O": the yield credited without levies
  ReelSimple CodeTauxTechnique;  // 1 to 8: 0 % to 3.5 %
  ReelSimple Versement;
  ReelSimple PremierArrerage;  // as entered, printed only
  ReelSimple TauxInflation;
  uint8_t Saisie230[2];
  TexteCourt<1> Deduction80;  // "O": 80 % of a payment is deducted
  uint8_t Saisie234[16];
  ReelSimple CotisationMaxSalarie;
  ReelSimple RevenuProSalarie;
  ReelSimple RevenuRetenuSalarie;
  ReelSimple DepassementSalarie;
  ReelSimple CotisationsArt83;
  ReelSimple Abondement;
  ReelSimple CotisationMaxNonSalarie;
  ReelSimple RevenuProNonSalarie;
  ReelSimple RevenuRetenuNonSalarie;
  ReelSimple DepassementNonSalarie;
  ReelSimple CotisationMadelin;
  ReelSimple CotisationAssGroupe;
  uint8_t CalculImpotComplet;  // 0: the marginal-rate method
  ReelSimple TauxMarginal;     // percent, for the marginal-rate method
};
static_assert(sizeof(RSimPERP) == 303);
static_assert(offsetof(RSimPERP, CodeClient) == 18);
static_assert(offsetof(RSimPERP, Sequence) == 28);
static_assert(offsetof(RSimPERP, Personne) == 114);
static_assert(offsetof(RSimPERP, TauxFrais) == 184);
static_assert(offsetof(RSimPERP, UnitesDeCompte) == 212);
static_assert(offsetof(RSimPERP, CodeTauxTechnique) == 214);
static_assert(offsetof(RSimPERP, Deduction80) == 232);
static_assert(offsetof(RSimPERP, CotisationMaxSalarie) == 250);
static_assert(offsetof(RSimPERP, CotisationMaxNonSalarie) == 274);
static_assert(offsetof(RSimPERP, CalculImpotComplet) == 298);
static_assert(offsetof(RSimPERP, TauxMarginal) == 299);

}  // namespace velmora
