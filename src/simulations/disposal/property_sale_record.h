// The stored property-sale study: the first 1 813 bytes of its PRODUITS
// record, header included, so offsets are those of the stored record. The
// gain figures were computed when the study was saved; printing reads them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/database/records.h"

namespace velmora {

inline constexpr int kLignesReinvestissementCession = 12;

struct RSimCessImmo {
  TexteCourt<8> Type;
  TexteCourt<8> SousCode;
  TexteCourt<9> Dossier;
  TexteCourt<3> Sequence;             // "001".."999", ends description rows
  uint8_t Inconnu32[4];
  TexteCourt<96> Designation;
  TexteCourt<17> CodClef;             // the property: dossier, holder, rubric, number
  uint8_t Inconnu151[51];
  EntierStocke<int32_t> NatureBien;   // 1 own use (IMMOBUSA), 2 let (IMMORAPP)
  ReelSimple TaxeHabitation;
  ReelSimple TaxeFonciere;
  TexteCourt<1> ExonerationPS;        // "O": the placement is free of social levies
  ReelSimple FraisEntree;             // hundredths of a percent
  EntierStocke<int32_t> TypeCession;  // 1 for value, else free
  TexteCourt<8> DateAcquisition;
  ReelSimple ValeurCession;
  uint8_t Inconnu237[4];
  ReelSimple ValeurAcquisition;
  uint8_t Inconnu245[10];
  ReelSimple MajorationTravaux;
  ReelSimple ValeurBien;
  uint8_t Inconnu263[4];
  ReelSimple TotalFrais;
  uint8_t Inconnu271[4];
  ReelSimple FraisActe;
  ReelSimple FraisTimbre;             // free disposal
  ReelSimple Commissions;             // disposal for value
  ReelSimple DroitsMutation;          // free disposal
  ReelSimple DroitsEnregistrement;    // disposal for value
  ReelSimple AutresFrais;
  uint8_t Abattement764bis;
  ReelSimple MontantTravaux;
  ReelSimple PlusValueBrute;
  uint8_t Inconnu308[4];
  ReelSimple TotalImpots;
  uint8_t NonResident;
  uint8_t Inconnu317[4];
  ReelSimple SoldeNet;                // net proceeds left to reinvest
  ReelSimple MontantPlace;
  ReelSimple CapitalRestantDu;
  EntierStocke<int16_t> Duree;        // years of the comparison
  ReelSimple Inflation;               // percent a year
  ReelSimple Rendement;
  ReelSimple Revalorisation;
  ReelSimple IndexationLoyer;
  uint8_t Inconnu351[4];
  EntierStocke<int32_t> DureeDetention;
  ReelSimple AbattementIR;
  TexteCourt<5> CodeReinvestissement[kLignesReinvestissementCession];
  TexteCourt<30> MarqueReinvestissement[kLignesReinvestissementCession];
  uint8_t Inconnu807[372];
  ReelSimple MontantReinvestissement[kLignesReinvestissementCession];
  uint8_t MajorationForfaitaire;      // flat 15 % for works
  ReelSimple Loyer;                   // a year
  uint8_t ForfaitAcquisition;         // 1: flat 7.5 % acquisition fees
  EntierStocke<int16_t> TypeEtude;    // 1 comparison with life insurance, else a plan
  uint8_t Inconnu1235[543];
  ReelSimple ImpotPlusValue;
  ReelSimple PrelevementsSociaux;
  ReelSimple AssietteIR;
  ReelSimple AssiettePS;
  ReelSimple TauxAbattementIR;        // a fraction
  ReelSimple Surtaxe;
  ReelSimple TauxAbattementPS;
  ReelSimple AbattementPS;
  uint8_t Inconnu1810;
  uint8_t Option70;
  uint8_t Option85;
};
static_assert(sizeof(RSimCessImmo) == 1813);
static_assert(offsetof(RSimCessImmo, Sequence) == 28);
static_assert(offsetof(RSimCessImmo, Designation) == 36);
static_assert(offsetof(RSimCessImmo, CodClef) == 133);
static_assert(offsetof(RSimCessImmo, NatureBien) == 202);
static_assert(offsetof(RSimCessImmo, ExonerationPS) == 214);
static_assert(offsetof(RSimCessImmo, TypeCession) == 220);
static_assert(offsetof(RSimCessImmo, DateAcquisition) == 224);
static_assert(offsetof(RSimCessImmo, ValeurCession) == 233);
static_assert(offsetof(RSimCessImmo, ValeurAcquisition) == 241);
static_assert(offsetof(RSimCessImmo, MajorationTravaux) == 255);
static_assert(offsetof(RSimCessImmo, TotalFrais) == 267);
static_assert(offsetof(RSimCessImmo, FraisActe) == 275);
static_assert(offsetof(RSimCessImmo, Abattement764bis) == 299);
static_assert(offsetof(RSimCessImmo, PlusValueBrute) == 304);
static_assert(offsetof(RSimCessImmo, TotalImpots) == 312);
static_assert(offsetof(RSimCessImmo, NonResident) == 316);
static_assert(offsetof(RSimCessImmo, SoldeNet) == 321);
static_assert(offsetof(RSimCessImmo, Duree) == 333);
static_assert(offsetof(RSimCessImmo, IndexationLoyer) == 347);
static_assert(offsetof(RSimCessImmo, DureeDetention) == 355);
static_assert(offsetof(RSimCessImmo, CodeReinvestissement) == 363);
static_assert(offsetof(RSimCessImmo, MarqueReinvestissement) == 435);
static_assert(offsetof(RSimCessImmo, MontantReinvestissement) == 1179);
static_assert(offsetof(RSimCessImmo, MajorationForfaitaire) == 1227);
static_assert(offsetof(RSimCessImmo, Loyer) == 1228);
static_assert(offsetof(RSimCessImmo, ForfaitAcquisition) == 1232);
static_assert(offsetof(RSimCessImmo, TypeEtude) == 1233);
static_assert(offsetof(RSimCessImmo, ImpotPlusValue) == 1778);
static_assert(offsetof(RSimCessImmo, AbattementPS) == 1806);
static_assert(offsetof(RSimCessImmo, Option70) == 1811);

}  // namespace velmora
