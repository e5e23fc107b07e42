// The in/out record of the social-charges engine, as the company and takeover
// studies copy it into their own stored records.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/database/records.h"

namespace velmora {

using ReelDouble = EntierStocke<double>;

// A character field of two bytes: the code in the low byte, 0 above it.
struct CaractereLarge {
  uint8_t octets[2];

  char Get() const { return static_cast<char>(octets[0]); }
  void Set(char c) {
    octets[0] = static_cast<uint8_t>(c);
    octets[1] = 0;
  }
};

struct RRegimeCotisations {
  ReelDouble Forfait;
  ReelDouble Proportionnel;
  ReelDouble Total;
};

struct RBrancheCotisations {
  RRegimeCotisations Base;
  RRegimeCotisations Complementaire;
  RRegimeCotisations Supplementaire;
  ReelDouble Total;
  CaractereLarge Classe;
};
static_assert(sizeof(RBrancheCotisations) == 82);

struct RChargesSociales {
  TexteCourt<9> CodeDossier;
  TexteCourt<8> CodeProfession;
  TexteCourt<6> CodeRegime;
  ReelSimple Reserve;
  uint8_t Conventionne;
  ReelSimple RevenuN1;
  ReelSimple RevenuN2;
  RBrancheCotisations Maladie;
  RBrancheCotisations AllocationsFamiliales;
  RBrancheCotisations Retraite;
  RBrancheCotisations Prevoyance;
  EntierStocke<int16_t> Annee;
  ReelDouble TotalCotisations;
  ReelDouble PlafondAnnee;
  TexteCourt<8> DateDebutActivite;
  CaractereLarge CodeOption1;
  CaractereLarge CodeOption2;
  CaractereLarge CodeOption3;
  RBrancheCotisations AutresContributions;
  TexteCourt<1> IndicateurSociete;
  ReelSimple PartConventionnee;
  ReelSimple BaseFranchise1;
  ReelSimple BaseFranchise2;
  ReelSimple MontantCSGDeductible;
  ReelSimple MontantCSGNonDeductible;
  ReelSimple MontantCRDS;
  ReelSimple RevenuDistribue;
};
static_assert(sizeof(RChargesSociales) == 512);
static_assert(offsetof(RChargesSociales, CodeProfession) == 10);
static_assert(offsetof(RChargesSociales, CodeRegime) == 19);
static_assert(offsetof(RChargesSociales, Conventionne) == 30);
static_assert(offsetof(RChargesSociales, RevenuN2) == 35);
static_assert(offsetof(RChargesSociales, Maladie) == 39);
static_assert(offsetof(RChargesSociales, Retraite) == 203);
static_assert(offsetof(RChargesSociales, Prevoyance) == 285);
static_assert(offsetof(RChargesSociales, Annee) == 367);
static_assert(offsetof(RChargesSociales, TotalCotisations) == 369);
static_assert(offsetof(RChargesSociales, PlafondAnnee) == 377);
static_assert(offsetof(RChargesSociales, DateDebutActivite) == 385);
static_assert(offsetof(RChargesSociales, CodeOption1) == 394);
static_assert(offsetof(RChargesSociales, AutresContributions) == 400);
static_assert(offsetof(RChargesSociales, IndicateurSociete) == 482);
static_assert(offsetof(RChargesSociales, PartConventionnee) == 484);
static_assert(offsetof(RChargesSociales, MontantCSGDeductible) == 496);
static_assert(offsetof(RChargesSociales, RevenuDistribue) == 508);

}  // namespace velmora
