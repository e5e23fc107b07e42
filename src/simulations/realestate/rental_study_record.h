// The stored rental-investment study and its loans, as the PRODUITS record
// holds them from byte 0 (the record's first four items are the study's own
// first four fields). Every byte has its place, the reserved areas too, so
// that a study goes back to the store exactly as it came, whichever module
// wrote it. Years are 1-based; the yearly arrays hold years 1 to 30.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/database/records.h"

namespace velmora {

inline constexpr int kAnneesEtude = 30;

// The three generations of the study: the G53 module, the G52 module (the
// same record) and the oldest study, which is only printed. Values are bits,
// so that a rule can name the generations it serves.
enum class GenerationEtude : uint8_t { RF = 1, Nv = 2, Ancien = 4 };
constexpr uint8_t operator|(GenerationEtude a, GenerationEtude b) {
  return static_cast<uint8_t>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool Sert(uint8_t generations, GenerationEtude g) {
  return (generations & static_cast<uint8_t>(g)) != 0;
}
inline constexpr int kAnneesEtudeAncienne = 25;
inline constexpr int kEmpruntsEtude = 3;
inline constexpr int kEmpruntsEtudeAncienne = 10;

using TexteOuiNon = TexteCourt<1>;  // "O" / "N"
using TexteDate = TexteCourt<8>;    // AAAAMMJJ
using EntierCourt = EntierStocke<int16_t>;

// Entry `annee` (1-based) of a yearly array; 0 outside it.
template <int N>
float ValeurAnnee(const ReelSimple (&colonne)[N], int annee) {
  return annee >= 1 && annee <= N ? colonne[annee - 1].Get() : 0.0f;
}
// Writes entry `annee`; a year outside the array is ignored.
template <int N>
void FixeAnnee(ReelSimple (&colonne)[N], int annee, float valeur) {
  if (annee >= 1 && annee <= N) colonne[annee - 1].Set(valeur);
}

// The study (type "VELMOR00"), 3 426 bytes, shared by the G52 and G53 modules.
struct RSimAcquisImmoNv {
  TexteCourt<8> Type;
  TexteCourt<8> SousCode;
  TexteCourt<9> Dossier;
  TexteCourt<3> Sequence;
  TexteCourt<60> LIBELLE;
  uint8_t Reserve93[2];
  TexteCourt<1> TYPETUDE;  // regime letter
  EntierCourt DUREE;          // years, 1 to 30
  TexteDate DATEACQ;
  TexteDate DATEACHEV;
  ReelSimple VALACQ;
  ReelSimple FRAISACQ;
  ReelSimple MTTTRAV[kAnneesEtude];
  ReelSimple REVENUS[kAnneesEtude];
  ReelSimple CHARGES[kAnneesEtude];
  ReelSimple AGENCE[kAnneesEtude];
  ReelSimple FONCIER[kAnneesEtude];
  ReelSimple INFLATION;  // percent a year
  ReelSimple EVOLBIEN;
  ReelSimple EVOLREV;
  ReelSimple VALFIN;
  TexteCourt<1> Option741;  // "1" or "2", used by no computation
  ReelSimple Reserve743;
  ReelSimple Reserve747;
  ReelSimple PARTS[kAnneesEtude];
  ReelSimple LSTTMI;  // a fraction, or a bracket number
  uint8_t Reserve875[116];
  // The household's yearly tax columns.
  ReelSimple RNI[kAnneesEtude];
  ReelSimple IMPSIMPLE[kAnneesEtude];
  ReelSimple REVFONCPU[kAnneesEtude];
  ReelSimple INTFONCPU[kAnneesEtude];
  ReelSimple FRAFONCPU[kAnneesEtude];
  TexteCourt<1> PLAFONCPU[kAnneesEtude];  // "1" ordinary, "2" raised ceiling
  ReelSimple REVFONCSS[kAnneesEtude];
  ReelSimple INTFONCSS[kAnneesEtude];
  ReelSimple FRAFONCSS[kAnneesEtude];
  ReelSimple REVFONCMH[kAnneesEtude];
  ReelSimple DEFICIT[kAnneesEtude];  // 1 to 10: the 10 calendar years before the rules year
  ReelSimple REDUCTION[kAnneesEtude];
  ReelSimple IMPFORF[kAnneesEtude];
  ReelSimple AVOIRFISC[kAnneesEtude];
  ReelSimple PRELSOC[kAnneesEtude];
  ReelSimple IMPOTNET[kAnneesEtude];
  ReelSimple TOTALIMP[kAnneesEtude];
  TexteCourt<1> TYPEFISCA;  // "1" marginal rate, "2" yearly figures, "3" from the dossier
  ReelSimple ACQTRAV;
  TexteCourt<1> INTERM;
  ReelSimple TauxRendementInterne;  // a fraction
  TexteOuiNon UNITCPTE;
  TexteCourt<1> ABAT;
  ReelSimple FRAIS;      // percent
  ReelSimple RENDEMENT;  // percent
  ReelSimple EVOLFISC;
  TexteCourt<1> ENERGIESOLAIRE;
  TexteCourt<1> ZONEURBAINE;
  ReelSimple PLAFISCGIRARDIN;
  ReelSimple Reserve3007;
  TexteCourt<1> SITUATION;
  uint8_t Reserve3013[120];
  TexteCourt<1> ZRR;
  TexteOuiNon ETALEMENT;
  uint8_t Reserve3137[120];
  ReelSimple FRAISDOSSIER;
  ReelSimple MTTVERS[kAnneesEtude];
  TexteOuiNon ECHEANCIERVERSEMENT;
  TexteCourt<1> BBC;
  TexteCourt<1> PCAVANT2012;
  ReelSimple PLAFONDREDUC;
  TexteCourt<4> DATEPC;            // a year
  TexteCourt<1> DUREELOCATION;     // "1" 6, "2" 9, "3" 12 years; "0" other regimes
  ReelSimple EPARGNEMOYENNE;
  ReelSimple APPORTSACQ;
  ReelSimple APPORTSCAV;
  ReelSimple CRDEMPRUNTS;
  TexteCourt<1> CONVENTIONANAH;
  uint8_t DUREEDEMEMBREMENT;  // years, regime B
  ReelSimple ASSIETTEISF;
  uint8_t CONTEMPORALITEIR;
  TexteCourt<1> TYPELOCAVANTAGE;
  TexteOuiNon RE2020;

  // Bytes that two regimes read under two names.
  TexteCourt<1>& TYPELOGEMENT() { return INTERM; }  // regime L
  const TexteCourt<1>& TYPELOGEMENT() const { return INTERM; }
  TexteCourt<1>& CONVENTIONANAHCOSSE() { return CONVENTIONANAH; }  // regime X
  const TexteCourt<1>& CONVENTIONANAHCOSSE() const { return CONVENTIONANAH; }
  TexteCourt<1>& INTERMLOC() { return CONVENTIONANAH; }  // regime Z
  const TexteCourt<1>& INTERMLOC() const { return CONVENTIONANAH; }
  TexteCourt<1>& SITUATIONMALRAUX2017() { return SITUATION; }  // regime Y
  const TexteCourt<1>& SITUATIONMALRAUX2017() const { return SITUATION; }
};
static_assert(sizeof(RSimAcquisImmoNv) == 3426);
static_assert(offsetof(RSimAcquisImmoNv, SousCode) == 9);
static_assert(offsetof(RSimAcquisImmoNv, Dossier) == 18);
static_assert(offsetof(RSimAcquisImmoNv, Sequence) == 28);
static_assert(offsetof(RSimAcquisImmoNv, LIBELLE) == 32);
static_assert(offsetof(RSimAcquisImmoNv, TYPETUDE) == 95);
static_assert(offsetof(RSimAcquisImmoNv, DUREE) == 97);
static_assert(offsetof(RSimAcquisImmoNv, DATEACQ) == 99);
static_assert(offsetof(RSimAcquisImmoNv, DATEACHEV) == 108);
static_assert(offsetof(RSimAcquisImmoNv, VALACQ) == 117);
static_assert(offsetof(RSimAcquisImmoNv, FRAISACQ) == 121);
static_assert(offsetof(RSimAcquisImmoNv, MTTTRAV) == 125);
static_assert(offsetof(RSimAcquisImmoNv, REVENUS) == 245);
static_assert(offsetof(RSimAcquisImmoNv, CHARGES) == 365);
static_assert(offsetof(RSimAcquisImmoNv, AGENCE) == 485);
static_assert(offsetof(RSimAcquisImmoNv, FONCIER) == 605);
static_assert(offsetof(RSimAcquisImmoNv, INFLATION) == 725);
static_assert(offsetof(RSimAcquisImmoNv, VALFIN) == 737);
static_assert(offsetof(RSimAcquisImmoNv, Option741) == 741);
static_assert(offsetof(RSimAcquisImmoNv, Reserve743) == 743);
static_assert(offsetof(RSimAcquisImmoNv, PARTS) == 751);
static_assert(offsetof(RSimAcquisImmoNv, LSTTMI) == 871);
static_assert(offsetof(RSimAcquisImmoNv, Reserve875) == 875);
static_assert(offsetof(RSimAcquisImmoNv, RNI) == 991);
static_assert(offsetof(RSimAcquisImmoNv, IMPSIMPLE) == 1111);
static_assert(offsetof(RSimAcquisImmoNv, REVFONCPU) == 1231);
static_assert(offsetof(RSimAcquisImmoNv, INTFONCPU) == 1351);
static_assert(offsetof(RSimAcquisImmoNv, FRAFONCPU) == 1471);
static_assert(offsetof(RSimAcquisImmoNv, PLAFONCPU) == 1591);
static_assert(offsetof(RSimAcquisImmoNv, REVFONCSS) == 1651);
static_assert(offsetof(RSimAcquisImmoNv, INTFONCSS) == 1771);
static_assert(offsetof(RSimAcquisImmoNv, FRAFONCSS) == 1891);
static_assert(offsetof(RSimAcquisImmoNv, REVFONCMH) == 2011);
static_assert(offsetof(RSimAcquisImmoNv, DEFICIT) == 2131);
static_assert(offsetof(RSimAcquisImmoNv, REDUCTION) == 2251);
static_assert(offsetof(RSimAcquisImmoNv, IMPFORF) == 2371);
static_assert(offsetof(RSimAcquisImmoNv, AVOIRFISC) == 2491);
static_assert(offsetof(RSimAcquisImmoNv, PRELSOC) == 2611);
static_assert(offsetof(RSimAcquisImmoNv, IMPOTNET) == 2731);
static_assert(offsetof(RSimAcquisImmoNv, TOTALIMP) == 2851);
static_assert(offsetof(RSimAcquisImmoNv, TYPEFISCA) == 2971);
static_assert(offsetof(RSimAcquisImmoNv, ACQTRAV) == 2973);
static_assert(offsetof(RSimAcquisImmoNv, INTERM) == 2977);
static_assert(offsetof(RSimAcquisImmoNv, TauxRendementInterne) == 2979);
static_assert(offsetof(RSimAcquisImmoNv, UNITCPTE) == 2983);
static_assert(offsetof(RSimAcquisImmoNv, ABAT) == 2985);
static_assert(offsetof(RSimAcquisImmoNv, FRAIS) == 2987);
static_assert(offsetof(RSimAcquisImmoNv, RENDEMENT) == 2991);
static_assert(offsetof(RSimAcquisImmoNv, EVOLFISC) == 2995);
static_assert(offsetof(RSimAcquisImmoNv, ENERGIESOLAIRE) == 2999);
static_assert(offsetof(RSimAcquisImmoNv, ZONEURBAINE) == 3001);
static_assert(offsetof(RSimAcquisImmoNv, PLAFISCGIRARDIN) == 3003);
static_assert(offsetof(RSimAcquisImmoNv, Reserve3007) == 3007);
static_assert(offsetof(RSimAcquisImmoNv, SITUATION) == 3011);
static_assert(offsetof(RSimAcquisImmoNv, Reserve3013) == 3013);
static_assert(offsetof(RSimAcquisImmoNv, ZRR) == 3133);
static_assert(offsetof(RSimAcquisImmoNv, ETALEMENT) == 3135);
static_assert(offsetof(RSimAcquisImmoNv, Reserve3137) == 3137);
static_assert(offsetof(RSimAcquisImmoNv, FRAISDOSSIER) == 3257);
static_assert(offsetof(RSimAcquisImmoNv, MTTVERS) == 3261);
static_assert(offsetof(RSimAcquisImmoNv, ECHEANCIERVERSEMENT) == 3381);
static_assert(offsetof(RSimAcquisImmoNv, BBC) == 3383);
static_assert(offsetof(RSimAcquisImmoNv, PCAVANT2012) == 3385);
static_assert(offsetof(RSimAcquisImmoNv, PLAFONDREDUC) == 3387);
static_assert(offsetof(RSimAcquisImmoNv, DATEPC) == 3391);
static_assert(offsetof(RSimAcquisImmoNv, DUREELOCATION) == 3396);
static_assert(offsetof(RSimAcquisImmoNv, EPARGNEMOYENNE) == 3398);
static_assert(offsetof(RSimAcquisImmoNv, APPORTSACQ) == 3402);
static_assert(offsetof(RSimAcquisImmoNv, APPORTSCAV) == 3406);
static_assert(offsetof(RSimAcquisImmoNv, CRDEMPRUNTS) == 3410);
static_assert(offsetof(RSimAcquisImmoNv, CONVENTIONANAH) == 3414);
static_assert(offsetof(RSimAcquisImmoNv, DUREEDEMEMBREMENT) == 3416);
static_assert(offsetof(RSimAcquisImmoNv, ASSIETTEISF) == 3417);
static_assert(offsetof(RSimAcquisImmoNv, CONTEMPORALITEIR) == 3421);
static_assert(offsetof(RSimAcquisImmoNv, TYPELOCAVANTAGE) == 3422);
static_assert(offsetof(RSimAcquisImmoNv, RE2020) == 3424);

// One loan of a study (types "VELMOR01" to "VELMOR03"), 268 bytes.
struct REmpruntEtude {
  TexteCourt<8> Type;
  TexteCourt<8> SousCode;
  TexteCourt<9> Dossier;
  TexteCourt<3> Sequence;
  TexteCourt<1> TYPEEMP;  // "1" none, "2" amortising, "3" repaid at term by savings
  ReelSimple MTTEMP;
  TexteDate DATEEMP;
  EntierCourt NBECHEMP;  // monthly instalments, at most 360
  ReelSimple TAUXEMP;  // percent a year
  EntierCourt DIFFEMP;   // months of partial deferral
  EntierCourt FRANEMP;   // months of full deferral
  TexteDate DATEBL[5];    // releases of funds
  EntierCourt TAUXBL[5];     // percent of the loan released at each date
  TexteOuiNon UNITCPTE;
  TexteCourt<1> SELTYPREMB;  // "1" single, "2" monthly premium, "3" scheduled payments
  TexteCourt<1> COMBINE;
  ReelSimple MTTPU;
  ReelSimple MTTPP;
  ReelSimple FRAISCOT;  // percent
  ReelSimple RENDTNET;  // percent a year
  ReelSimple PUCAPI[10];
  TexteDate DATEVERS[10];
  ReelSimple TAUXASS;  // percent a year of the capital
};
static_assert(sizeof(REmpruntEtude) == 268);
static_assert(offsetof(REmpruntEtude, TYPEEMP) == 32);
static_assert(offsetof(REmpruntEtude, MTTEMP) == 34);
static_assert(offsetof(REmpruntEtude, DATEEMP) == 38);
static_assert(offsetof(REmpruntEtude, NBECHEMP) == 47);
static_assert(offsetof(REmpruntEtude, TAUXEMP) == 49);
static_assert(offsetof(REmpruntEtude, DIFFEMP) == 53);
static_assert(offsetof(REmpruntEtude, FRANEMP) == 55);
static_assert(offsetof(REmpruntEtude, DATEBL) == 57);
static_assert(offsetof(REmpruntEtude, TAUXBL) == 102);
static_assert(offsetof(REmpruntEtude, UNITCPTE) == 112);
static_assert(offsetof(REmpruntEtude, SELTYPREMB) == 114);
static_assert(offsetof(REmpruntEtude, COMBINE) == 116);
static_assert(offsetof(REmpruntEtude, MTTPU) == 118);
static_assert(offsetof(REmpruntEtude, MTTPP) == 122);
static_assert(offsetof(REmpruntEtude, FRAISCOT) == 126);
static_assert(offsetof(REmpruntEtude, RENDTNET) == 130);
static_assert(offsetof(REmpruntEtude, PUCAPI) == 134);
static_assert(offsetof(REmpruntEtude, DATEVERS) == 174);
static_assert(offsetof(REmpruntEtude, TAUXASS) == 264);

// The oldest study (type "VELMIR00"), 2 467 bytes: printed only, never
// written. Years 1 to 25; the areas no routine reads are kept as bytes.
struct RSimAcquisImmo {
  TexteCourt<8> Type;
  TexteCourt<8> SousCode;
  TexteCourt<9> Dossier;
  TexteCourt<3> Sequence;
  TexteCourt<60> LIBELLE;
  TexteCourt<1> TYPETUDE;
  EntierCourt DUREE;
  TexteDate DATEACQ;
  TexteDate DATEACHEV;
  ReelSimple VALACQ;
  ReelSimple FRAISACQ;
  ReelSimple MTTTRAV[kAnneesEtudeAncienne];
  ReelSimple REVENUS[kAnneesEtudeAncienne];
  ReelSimple CHARGES[kAnneesEtudeAncienne];
  ReelSimple AGENCE[kAnneesEtudeAncienne];
  ReelSimple FONCIER[kAnneesEtudeAncienne];
  uint8_t Reserve623[4];
  ReelSimple EVOLBIEN;
  ReelSimple EVOLREV;
  ReelSimple VALFIN;
  uint8_t Reserve639[10];
  ReelSimple PARTS[kAnneesEtudeAncienne];
  ReelSimple LSTTMI;
  uint8_t Reserve753[96];
  ReelSimple RNI[kAnneesEtudeAncienne];
  ReelSimple IMPSIMPLE[kAnneesEtudeAncienne];
  ReelSimple REVFONCPU[kAnneesEtudeAncienne];
  ReelSimple INTFONCPU[kAnneesEtudeAncienne];
  ReelSimple FRAFONCPU[kAnneesEtudeAncienne];
  TexteCourt<1> PLAFONCPU[kAnneesEtudeAncienne];
  ReelSimple REVFONCSS[kAnneesEtudeAncienne];
  ReelSimple INTFONCSS[kAnneesEtudeAncienne];
  ReelSimple FRAFONCSS[kAnneesEtudeAncienne];
  ReelSimple REVFONCMH[kAnneesEtudeAncienne];
  ReelSimple DEFICIT[10];
  ReelSimple REDUCTION[kAnneesEtudeAncienne];
  ReelSimple IMPFORF[kAnneesEtudeAncienne];
  ReelSimple AVOIRFISC[kAnneesEtudeAncienne];
  ReelSimple PRELSOC[kAnneesEtudeAncienne];
  ReelSimple IMPOTNET[kAnneesEtudeAncienne];
  ReelSimple TOTALIMP[kAnneesEtudeAncienne];
  TexteCourt<1> TYPEFISCA;
  ReelSimple ACQTRAV;
  TexteCourt<1> INTERM;
  uint8_t Reserve2447[20];
};
static_assert(sizeof(RSimAcquisImmo) == 2467);
static_assert(offsetof(RSimAcquisImmo, LIBELLE) == 32);
static_assert(offsetof(RSimAcquisImmo, TYPETUDE) == 93);
static_assert(offsetof(RSimAcquisImmo, DUREE) == 95);
static_assert(offsetof(RSimAcquisImmo, DATEACQ) == 97);
static_assert(offsetof(RSimAcquisImmo, DATEACHEV) == 106);
static_assert(offsetof(RSimAcquisImmo, VALACQ) == 115);
static_assert(offsetof(RSimAcquisImmo, FRAISACQ) == 119);
static_assert(offsetof(RSimAcquisImmo, MTTTRAV) == 123);
static_assert(offsetof(RSimAcquisImmo, REVENUS) == 223);
static_assert(offsetof(RSimAcquisImmo, CHARGES) == 323);
static_assert(offsetof(RSimAcquisImmo, AGENCE) == 423);
static_assert(offsetof(RSimAcquisImmo, FONCIER) == 523);
static_assert(offsetof(RSimAcquisImmo, EVOLBIEN) == 627);
static_assert(offsetof(RSimAcquisImmo, EVOLREV) == 631);
static_assert(offsetof(RSimAcquisImmo, VALFIN) == 635);
static_assert(offsetof(RSimAcquisImmo, PARTS) == 649);
static_assert(offsetof(RSimAcquisImmo, LSTTMI) == 749);
static_assert(offsetof(RSimAcquisImmo, RNI) == 849);
static_assert(offsetof(RSimAcquisImmo, IMPSIMPLE) == 949);
static_assert(offsetof(RSimAcquisImmo, REVFONCPU) == 1049);
static_assert(offsetof(RSimAcquisImmo, INTFONCPU) == 1149);
static_assert(offsetof(RSimAcquisImmo, FRAFONCPU) == 1249);
static_assert(offsetof(RSimAcquisImmo, PLAFONCPU) == 1349);
static_assert(offsetof(RSimAcquisImmo, REVFONCSS) == 1399);
static_assert(offsetof(RSimAcquisImmo, INTFONCSS) == 1499);
static_assert(offsetof(RSimAcquisImmo, FRAFONCSS) == 1599);
static_assert(offsetof(RSimAcquisImmo, REVFONCMH) == 1699);
static_assert(offsetof(RSimAcquisImmo, DEFICIT) == 1799);
static_assert(offsetof(RSimAcquisImmo, REDUCTION) == 1839);
static_assert(offsetof(RSimAcquisImmo, IMPFORF) == 1939);
static_assert(offsetof(RSimAcquisImmo, AVOIRFISC) == 2039);
static_assert(offsetof(RSimAcquisImmo, PRELSOC) == 2139);
static_assert(offsetof(RSimAcquisImmo, IMPOTNET) == 2239);
static_assert(offsetof(RSimAcquisImmo, TOTALIMP) == 2339);
static_assert(offsetof(RSimAcquisImmo, TYPEFISCA) == 2439);
static_assert(offsetof(RSimAcquisImmo, ACQTRAV) == 2441);
static_assert(offsetof(RSimAcquisImmo, INTERM) == 2445);

// One loan of the oldest study (types "VELMIR01" to "VELMIR10"), 2 625 bytes.
struct REmpruntEtudeAncien {
  TexteCourt<8> Type;
  TexteCourt<8> SousCode;
  TexteCourt<9> Dossier;
  TexteCourt<3> Sequence;
  TexteCourt<1> TYPEEMP;
  ReelSimple MTTEMP;
  TexteDate DATEEMP;
  EntierCourt NBECHEMP;
  ReelSimple TAUXEMP;
  uint8_t Reserve53[2402];  // 240 periods of the loan's own schedule
  TexteCourt<1> Remboursement;  // how the loan is repaid at term
  ReelSimple PrimeUnique;
  ReelSimple PrimePeriodique;
  ReelSimple TauxFrais;
  ReelSimple RendementNet;
  uint8_t Reserve2473[150];
  EntierCourt DerniereCellule;
};
static_assert(sizeof(REmpruntEtudeAncien) == 2625);
static_assert(offsetof(REmpruntEtudeAncien, TYPEEMP) == 32);
static_assert(offsetof(REmpruntEtudeAncien, MTTEMP) == 34);
static_assert(offsetof(REmpruntEtudeAncien, DATEEMP) == 38);
static_assert(offsetof(REmpruntEtudeAncien, NBECHEMP) == 47);
static_assert(offsetof(REmpruntEtudeAncien, TAUXEMP) == 49);
static_assert(offsetof(REmpruntEtudeAncien, Remboursement) == 2455);
static_assert(offsetof(REmpruntEtudeAncien, PrimeUnique) == 2457);
static_assert(offsetof(REmpruntEtudeAncien, PrimePeriodique) == 2461);
static_assert(offsetof(REmpruntEtudeAncien, TauxFrais) == 2465);
static_assert(offsetof(REmpruntEtudeAncien, RendementNet) == 2469);
static_assert(offsetof(REmpruntEtudeAncien, DerniereCellule) == 2623);

}  // namespace velmora
