// A holding in a company or a sole proprietorship as the PARTICIP file keeps
// it, one record per owner person, and the work records of its entry: both
// persons' records with the business debt and receivable rows linked to the
// holding, and what the load found that must be written with the holding.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/database/records.h"

namespace velmora {

// The record in memory: the 99 items (1 835 bytes), a spare byte, then the
// three composite keys of 65 bytes each. "(both)" items are the company's
// and are kept equal in the two persons' records.
struct RParticip {
  TexteCourt<9> CODEPERS;  // dossier code + "1"/"2" ("3": held jointly until loaded)
  TexteCourt<5> CODERUB;   // "60002" company shares; others on the single screen
  TexteCourt<3> NUMORDRE;
  ReelSimple MONTANT;      // value of the owner's part
  TexteCourt<30> LIBELLE;  // (both)
  ReelSimple COEFF;        // share of the capital; partner accounts: interest rate
  TexteCourt<1> TYPESIM;   // blank actual, "A"/"V"/"S" simulations
  TexteCourt<5> TYPACQ;    // from "33101": received by gift or inheritance
  TexteCourt<8> DATEDEB;
  TexteCourt<1> DONATION;
  TexteCourt<1> Item11;
  TexteCourt<1> EXONISF;
  TexteCourt<1> PL;
  ReelSimple PRELIB;
  ReelSimple MONTANT3;     // value of the whole company (both)
  TexteCourt<8> CODSOC;    // (both)
  TexteCourt<8> FICLIEN[4];   // links: [0] dividends, [1] their levies, [2] loans,
  TexteCourt<17> CLELIEN[4];  // [3] revenue drawn from the business
  TexteCourt<1> Item19;
  TexteCourt<1> XIS;       // (both)
  TexteCourt<1> EMPRUNT;
  TexteCourt<5> TYPREV;    // annex "08001".."08007", "08100"
  ReelSimple MONTANT4;     // net revenue or taxable profit
  ReelSimple MONTANT5;     // gross revenue or remuneration
  TexteCourt<1> AGA;
  ReelSimple MONTANT6;     // dividends
  TexteCourt<9> CODEZ7K;
  ReelSimple VALACQ;       // (both)
  TexteCourt<1> NUMFAM;    // "1", "2", "3" jointly
  ReelSimple VALNET;       // (both)
  TexteCourt<25> CLECOMMENT;
  TexteCourt<1> CONVPART;
  TexteCourt<1> MARQUE;
  TexteCourt<29> Item34;
  ReelSimple VALOR;        // (both)
  ReelSimple GARHOMCLE;
  ReelSimple PLUSVALUE;    // (both)
  TexteCourt<1> DISPO;     // (both)
  TexteCourt<1> DIRIGEANT;
  uint8_t Item40[230];
  TexteCourt<8> Item41;
  ReelSimple CREANCESENT;
  ReelSimple Item43[3];
  ReelSimple DETTESENT;
  ReelSimple Item47;
  TexteCourt<1> Item48;
  ReelSimple Item49;
  TexteCourt<14> HORODATAGE;
  TexteCourt<5> Item51;
  ReelSimple Item52;
  ReelSimple VALACT;       // (both)
  ReelSimple VALORISTOCK;
  ReelSimple VALCESSTOCK;
  TexteCourt<1> EXONISF885IBIS;
  ReelSimple COEFF885IBIS;
  TexteCourt<1> EXONISF885IQUATER;
  ReelSimple COEFF885IQUATER;
  ReelSimple PARTCONVPART;
  TexteCourt<8> Item61;
  uint8_t Item62[600];
  uint8_t Item65[160];
  EntierStocke<int32_t> NBTITRE;
  TexteCourt<1> Item70;
  ReelSimple Item71;
  TexteCourt<25> Item72;
  TexteCourt<10> Item73;
  TexteCourt<5> FRMJUR;    // (both) "01006" sole proprietorship
  EntierStocke<double> MONTANT3D;
  TexteCourt<5> CODACTIVITE;
  TexteCourt<5> REGIME;
  ReelSimple Item78;
  ReelSimple VENTE;
  ReelSimple PRESTATION;
  EntierStocke<int32_t> NBTITRETOTAL;  // (both)
  TexteCourt<30> LIBELLE2;
  TexteCourt<1> Item83;
  ReelSimple TAUXIS;
  TexteCourt<14> Item85;
  TexteCourt<1> Item86;
  TexteCourt<28> CLEIMOENT;  // CLEFPROD of the business's real-estate list
  TexteCourt<17> Item88;
  TexteCourt<1> Item89;
  ReelSimple Item90;
  TexteCourt<1> EXOIFI2;
  TexteCourt<1> EXOIFI3;
  TexteCourt<1> EXOIFI4;
  TexteCourt<1> EXOIFI5;
  uint8_t Item95[200];
  TexteCourt<8> Item96;
  uint8_t Inutilise;
  TexteCourt<64> CODCLEF;
  TexteCourt<64> CODSOCCLI;
  TexteCourt<64> CLE3;
};
static_assert(sizeof(RParticip) == 2031);
static_assert(offsetof(RParticip, MONTANT3) == 88);
static_assert(offsetof(RParticip, FICLIEN) == 101);
static_assert(offsetof(RParticip, CLELIEN) == 137);
static_assert(offsetof(RParticip, TYPREV) == 215);
static_assert(offsetof(RParticip, MONTANT6) == 231);
static_assert(offsetof(RParticip, NUMFAM) == 249);
static_assert(offsetof(RParticip, DIRIGEANT) == 329);
static_assert(offsetof(RParticip, CREANCESENT) == 570);
static_assert(offsetof(RParticip, DETTESENT) == 586);
static_assert(offsetof(RParticip, PARTCONVPART) == 649);
static_assert(offsetof(RParticip, NBTITRE) == 1422);
static_assert(offsetof(RParticip, FRMJUR) == 1469);
static_assert(offsetof(RParticip, NBTITRETOTAL) == 1507);
static_assert(offsetof(RParticip, TAUXIS) == 1544);
static_assert(offsetof(RParticip, CLEIMOENT) == 1565);
static_assert(offsetof(RParticip, EXOIFI5) == 1624);
static_assert(offsetof(RParticip, CODCLEF) == 1836);
static_assert(offsetof(RParticip, CODSOCCLI) == 1901);
static_assert(offsetof(RParticip, CLE3) == 1966);

// The list of the business's real estate, the first 2 183 bytes of its
// PRODUITS record "KELPWO_1": 25 entries, an entry with an empty key is free.
inline constexpr int kNbBiensImmobiliersEntreprise = 25;
struct RBiensImmobiliersEntreprise {
  TexteCourt<8> Type;
  TexteCourt<8> SousCode;  // CODSOC
  TexteCourt<9> Dossier;   // dossier code + "1"
  TexteCourt<3> Sequence;
  uint8_t Enregistre;      // 1 once stored
  TexteCourt<40> Libelle[kNbBiensImmobiliersEntreprise];
  TexteCourt<8> DateAcquisition[kNbBiensImmobiliersEntreprise];
  ReelSimple Valeur[kNbBiensImmobiliersEntreprise];
  EntierStocke<int16_t> DureeAmortissement[kNbBiensImmobiliersEntreprise];
  ReelSimple Amortissement[kNbBiensImmobiliersEntreprise];
  ReelSimple ValeurActuelle[kNbBiensImmobiliersEntreprise];
  ReelSimple ValeurNetteComptable[kNbBiensImmobiliersEntreprise];
  TexteCourt<17> CodClef[kNbBiensImmobiliersEntreprise];
};
static_assert(sizeof(RBiensImmobiliersEntreprise) == 2183);
static_assert(offsetof(RBiensImmobiliersEntreprise, Libelle) == 33);
static_assert(offsetof(RBiensImmobiliersEntreprise, DateAcquisition) == 1058);
static_assert(offsetof(RBiensImmobiliersEntreprise, Valeur) == 1283);
static_assert(offsetof(RBiensImmobiliersEntreprise, DureeAmortissement) == 1383);
static_assert(offsetof(RBiensImmobiliersEntreprise, Amortissement) == 1433);
static_assert(offsetof(RBiensImmobiliersEntreprise, ValeurActuelle) == 1533);
static_assert(offsetof(RBiensImmobiliersEntreprise, ValeurNetteComptable) == 1633);
static_assert(offsetof(RBiensImmobiliersEntreprise, CodClef) == 1733);

// The entry's work: person 1 then person 2 (index 0 and 1). The load reads
// the store and changes nothing in it; what it finds to put right (a joint
// record to split, rows to relink, a rental-income statement to create) is
// kept here and written by the store, with the holding, or never.
struct TravailParticipation {
  std::array<RParticip, 2> personne{};
  // The DETTES and AUTREVAL row linked to each person's part (record images).
  std::array<std::vector<uint8_t>, 2> dettes;
  std::array<std::vector<uint8_t>, 2> creances;
  // Each person's record as loaded: a store that changes it marks the dossier.
  std::array<RParticip, 2> initiale{};
  bool trouve[2] = {false, false};

  // The joint record ("3") that the store replaces by the two persons'.
  std::string cleCommune;
  // Whether the holding has no rental-income statement yet.
  bool creeRevenuFoncier = false;
  // The list of the business's real estate.
  RBiensImmobiliersEntreprise biens{};
};

}  // namespace velmora
