// The RACHPART record as the partial-surrender projection reads it: a
// single-premium contract paid out by yearly withdrawals.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/database/records.h"

namespace velmora {

struct RRachpart {
  TexteCourt<9> Dossier;
  TexteCourt<3> Sequence;
  TexteCourt<30> Libelle;
  EntierStocke<int16_t> DerniereAnnee;  // last contract year, at most 100
  ReelSimple Versement;                 // premium
  ReelSimple Retrait;                   // first yearly withdrawal; 0: none
  ReelSimple TauxFrais;
  ReelSimple Rendement;                 // gross yearly yield
  ReelSimple TauxIndexation;            // yearly growth of the withdrawal
  EntierStocke<int16_t> AnneePremierRetrait;  // 0: none
  TexteCourt<1> Item8;
  TexteCourt<3> AgeSouscription;        // in contract year 1
  TexteCourt<3> AgeDebut;               // where the projection starts
  TexteCourt<9> Item10;
  TexteCourt<1> UniteCompte;            // "O": levies at withdrawal only
  TexteCourt<1> Abattement;             // "O": the allowance after 8 years
  TexteCourt<8> DateSouscription;
  TexteCourt<1> ContratExonere;         // "O": gains after 8 years free of income tax
  TexteCourt<1> Item15;
  ReelSimple TauxTMI;                   // marginal rate for the income-tax option
  uint8_t OptionFiscale;                // 1 income tax, 2 the more favourable, other flat
};
static_assert(offsetof(RRachpart, DerniereAnnee) == 45);
static_assert(offsetof(RRachpart, Versement) == 47);
static_assert(offsetof(RRachpart, Retrait) == 51);
static_assert(offsetof(RRachpart, TauxFrais) == 55);
static_assert(offsetof(RRachpart, Rendement) == 59);
static_assert(offsetof(RRachpart, TauxIndexation) == 63);
static_assert(offsetof(RRachpart, AnneePremierRetrait) == 67);
static_assert(offsetof(RRachpart, AgeSouscription) == 71);
static_assert(offsetof(RRachpart, AgeDebut) == 75);
static_assert(offsetof(RRachpart, UniteCompte) == 89);
static_assert(offsetof(RRachpart, Abattement) == 91);
static_assert(offsetof(RRachpart, DateSouscription) == 93);
static_assert(offsetof(RRachpart, ContratExonere) == 102);
static_assert(offsetof(RRachpart, TauxTMI) == 106);
static_assert(offsetof(RRachpart, OptionFiscale) == 110);
static_assert(sizeof(RRachpart) == 111);

}  // namespace velmora
