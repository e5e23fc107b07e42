// The stored free-payments study (PRODUITS type "VERSLIBR"): its first 1127
// bytes, which the engine reads and the producer copies.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/database/records.h"

namespace velmora {

inline constexpr int kDureeMaxVersementsLibres = 50;

struct RSimVersementsLibres {
  TexteCourt<8> Type;
  TexteCourt<8> SousCode;
  TexteCourt<9> Dossier;
  TexteCourt<3> Sequence;
  TexteCourt<30> Libelle;
  EntierStocke<int16_t> Duree;     // years, 1 to 50
  uint8_t Saisie65[20];
  // "N": levies taken each year on the yield; "O": on each withdrawal's
  // gain; anything else both.
  TexteCourt<1> UniteCompte;
  TexteCourt<8> DateContrat;       // AAAAMMJJ: its year is the first payment's
  uint8_t OptionPrelevement;       // 1: the flat levy was opted for
  TexteCourt<1> OptionSortie;
  ReelSimple TauxPrelevement;      // the flat rate opted for
  TexteCourt<1> Abattement;        // "O": the yearly allowance on gains
  uint8_t Saisie105[8];
  TexteCourt<1> Exoneration;       // "O": the gain is free of income tax
  ReelSimple Versements[kDureeMaxVersementsLibres];  // year i in element i - 1
  ReelSimple RetraitsBruts[kDureeMaxVersementsLibres];
  ReelSimple TauxFrais[kDureeMaxVersementsLibres];
  ReelSimple TauxRendement[kDureeMaxVersementsLibres];
  ReelSimple RetraitsNets[kDureeMaxVersementsLibres];
  TexteCourt<1> ModeRetrait;       // "2": withdrawals entered net
  ReelSimple TauxRentabilite;      // results: on the final savings,
  ReelSimple TauxRentabiliteNet;   // and after the tax of a total withdrawal
  TexteCourt<1> ModeTexteFinal;    // "2": the final text without the rates
};
static_assert(sizeof(RSimVersementsLibres) == 1127);
static_assert(offsetof(RSimVersementsLibres, Libelle) == 32);
static_assert(offsetof(RSimVersementsLibres, Duree) == 63);
static_assert(offsetof(RSimVersementsLibres, UniteCompte) == 85);
static_assert(offsetof(RSimVersementsLibres, DateContrat) == 87);
static_assert(offsetof(RSimVersementsLibres, OptionPrelevement) == 96);
static_assert(offsetof(RSimVersementsLibres, TauxPrelevement) == 99);
static_assert(offsetof(RSimVersementsLibres, Abattement) == 103);
static_assert(offsetof(RSimVersementsLibres, Exoneration) == 113);
static_assert(offsetof(RSimVersementsLibres, Versements) == 115);
static_assert(offsetof(RSimVersementsLibres, RetraitsBruts) == 315);
static_assert(offsetof(RSimVersementsLibres, TauxFrais) == 515);
static_assert(offsetof(RSimVersementsLibres, TauxRendement) == 715);
static_assert(offsetof(RSimVersementsLibres, RetraitsNets) == 915);
static_assert(offsetof(RSimVersementsLibres, ModeRetrait) == 1115);
static_assert(offsetof(RSimVersementsLibres, TauxRentabilite) == 1117);
static_assert(offsetof(RSimVersementsLibres, TauxRentabiliteNet) == 1121);
static_assert(offsetof(RSimVersementsLibres, ModeTexteFinal) == 1125);

// One year of the projection (row i of the table is year i); the table's
// rows are 48 bytes, the last single unused.
struct RAnneeVersementsLibres {
  float Annee = 0;
  float Versement = 0;
  float TauxFrais = 0;
  float TauxRendement = 0;
  float TauxRendementNet = 0;
  float RetraitBrut = 0;
  float RetraitNet = 0;
  float Epargne = 0;
  float EpargneTheorique = 0;
  float TauxPrelevementsSociaux = 0;
  float TauxImpot = 0;
  float Reserve = 0;
};
static_assert(sizeof(RAnneeVersementsLibres) == 48);

}  // namespace velmora
