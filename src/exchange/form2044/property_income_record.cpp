/*
 * Works on the RFONCIER record held in the buffer: it reads and writes the lines and the
 * depreciation schedule, and builds a default schedule from the property's IMMORAPP record. The
 * accessors act on whatever record is loaded, so LitRevenusFonciers or another read has to come
 * first, and their changes stay in the buffer. Two parts stand apart from that buffer: the list of
 * line groups for a property, kept in globals, and the loan interest of a year, computed from the
 * EMPRUNTS records.
 */
#include "exchange/form2044/property_income_record.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "calc/finance/loan_schedule.h"
#include "exchange/form2042/declaration_filling.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"

namespace velmora {

// Shared list, replaced whole by ChargeLignes2044; entries from NombreLignes2044 on are empty.
std::array<std::string, 50> Lignes2044;
int NombreLignes2044 = 0;

namespace {

namespace rf = rfoncier2044;
constexpr const char* kRfoncier2044 = "RFONCIER";

// IMMORAPP items the schedule reads.
constexpr int kImmorappBase2044 = 13;
constexpr int kImmorappAchevement2044 = 35;  // AAAAMMJJ
constexpr int kImmorappOption1_2044 = 39;
constexpr int kImmorappOption2_2044 = 40;
constexpr int kEmpruntsBienFinance2044 = 19;  // the financed asset's key

// Clears the old list first so that a shorter one leaves no stale codes behind. Nothing checks the
// count, so a list must not exceed the 50 entries of the array.
void FixeListeLignes2044(std::initializer_list<const char*> codes) {
  Lignes2044.fill("");
  NombreLignes2044 = 0;
  for (const char* c : codes) Lignes2044[static_cast<size_t>(NombreLignes2044++)] = c;
}

// Rate of year i (1-based) of a schedule: `premier` for the first years up
// to the change-over year `bascule`, then `second` up to year `fin`, with
// the first year prorated by s and the change-over years split.
struct TauxAmortissement2044 {
  double premier;
  int bascule;  // the year where the first rate ends
  double second;
  int bascule2;  // the year where the second rate ends (0: at `fin`)
  double troisieme;
  int fin;  // the last year, prorated by 1 - s
};

double Taux2044(const TauxAmortissement2044& t, int i, double s) {
  if (i == 1) return t.premier * s;
  if (i < t.bascule) return t.premier;
  if (i == t.bascule) return t.premier * (1 - s) + t.second * s;
  const int finSecond = t.bascule2 ? t.bascule2 : t.fin;
  if (i < finSecond) return t.second;
  if (t.bascule2 && i == t.bascule2) return t.second * (1 - s) + t.troisieme * s;
  const double dernier = t.bascule2 ? t.troisieme : t.second;
  if (i < t.fin) return dernier;
  if (i == t.fin) return dernier * (1 - s);
  return 0;
}

}  // namespace

// The length test keeps substr from throwing on a short key; callers then see an empty rubric,
// which has no duration and no line groups.
std::string RubriqueBien2044(const std::string& cle) { return cle.size() >= 14 ? cle.substr(9, 5) : ""; }

// A duration must not exceed NombreAnnees, since the schedule accessors ignore slots beyond it.
int DureeAmortissement2044(const std::string& rubrique) {
  if (rubrique == "02013") return 25;
  if (rubrique == "02014" || rubrique == "02023") return 16;
  if (rubrique == "02021" || rubrique == "02022") return 10;
  if (rubrique == "02005" || rubrique == "60002") return 30;
  return 0;
}

// The tests are not exclusive and a later match replaces the list, so their order matters. An
// unlisted rubric leaves the list empty.
void ChargeLignes2044(const std::string& cleBien) {
  FixeListeLignes2044({});
  const std::string r = RubriqueBien2044(cleBien);
  const auto parmi = [&r](std::initializer_list<const char*> l) {
    for (const char* c : l)
      if (r == c) return true;
    return false;
  };
  if (parmi({"02001", "02004"}))
    FixeListeLignes2044({"35201", "35202", "35203", "35204", "35205", "35301", "35302", "35306", "35401"});
  if (parmi({"02002"}))
    FixeListeLignes2044({"35001", "35201", "35202", "35203", "35204", "35205", "35401"});
  if (parmi({"02003", "02013", "02014", "02021", "02022", "02023", "02024"}))
    FixeListeLignes2044({"35001", "35201", "35202", "35203", "35204", "35205", "35301", "35302",
                         "35303", "35304", "35305", "35306", "35401"});
  if (parmi({"02005", "02006"}))
    FixeListeLignes2044({"35001", "35101", "35202", "35203", "35301", "35302", "35303", "35304",
                         "35305", "35306", "35401"});
  if (parmi({"02007", "02008", "02009", "02010", "02011", "02012", "02017", "02021"}))
    FixeListeLignes2044({"35001", "35101", "35202", "35203", "35204", "35205", "35301", "35302",
                         "35303", "35304", "35305", "35306", "35401"});
  if (r.substr(0, 2) == "03")
    FixeListeLignes2044({"35101", "35201", "35202", "35203", "35204", "35205", "35301", "35302",
                         "35303", "35304", "35305", "35306", "35401"});
  if (r.substr(0, 2) == "60")
    FixeListeLignes2044({"35001", "35101", "35202", "35203", "35301", "35302", "35303", "35304",
                         "35305", "35306", "35401"});
}

float LigneRevenusFonciers(int n) {
  if (n < 0 || n >= rf::NombreLignes) return 0;
  return ReelItemHF(kRfoncier2044, rf::Lignes, n);
}

void FixeLigneRevenusFonciers(int n, float valeur) {
  if (n < 0 || n >= rf::NombreLignes) return;
  EcritReelItemHF(kRfoncier2044, rf::Lignes, valeur, n);
}

std::string AnneeAmortissement2044(int i) {
  if (i < 0 || i >= rf::NombreAnnees) return "";
  // Years are 4 characters at a stride of 5; thirty of them fill 150 bytes from 179, ending
  // exactly where the amounts begin at 329.
  return ReadRecordText(TamponHF(kRfoncier2044) + rf::OffsetAnnees + 5 * i, 4);
}

float MontantAmortissement2044(int i) {
  if (i < 0 || i >= rf::NombreAnnees) return 0;
  float v;
  // Copied byte by byte because the offset is not a multiple of 4, so a direct float access could
  // be misaligned.
  std::memcpy(&v, TamponHF(kRfoncier2044) + rf::OffsetMontants + 4 * i, 4);
  return v;
}

void FixeAmortissement2044(int i, const std::string& annee, float montant) {
  if (i < 0 || i >= rf::NombreAnnees) return;
  uint8_t* p = TamponHF(kRfoncier2044);
  WriteRecordText(p + rf::OffsetAnnees + 5 * i, 4, annee);
  std::memcpy(p + rf::OffsetMontants + 4 * i, &montant, 4);
}

// The key only sets how many slots are searched; the amounts come from the record already in the
// buffer.
double MontantAnnuelBienRapport(const std::string& cle, const std::string& annee) {
  const int n = DureeAmortissement2044(RubriqueBien2044(cle));
  double montant = 0;
  for (int i = 0; i < n; ++i)
    if (AnneeAmortissement2044(i) == annee) montant = MontantAmortissement2044(i);
  return montant;
}

void CalculeAmortissementsFiscaux(const std::string& cle) {
  // Cleared before the early returns below, so none of them leaves the amounts of a previous
  // property in the record.
  for (int i = 0; i < rf::NombreAnnees; ++i) FixeAmortissement2044(i, "", 0);
  const std::string rubrique = RubriqueBien2044(cle);
  const int n = DureeAmortissement2044(rubrique);
  // A holding's schedule is entered by hand.
  if (n == 0 || rubrique == "60002") return;
  if (!LitEnregistrementExact("IMMORAPP", "CODCLEF", cle.substr(0, 17))) return;
  const std::string fin = TexteItemHF("IMMORAPP", kImmorappAchevement2044);
  const int annee = fin.size() >= 4 ? std::atoi(fin.substr(0, 4).c_str()) : 0;
  const int mois = fin.size() >= 6 ? std::atoi(fin.substr(4, 2).c_str()) : 0;
  if (annee <= 0 || mois < 1 || mois > 12) return;
  // The completion month counts in full: January gives 1, July 0.5 and December 1/12.
  const double s = (13.0 - mois) / 12.0;
  const double base = ReelItemHF("IMMORAPP", kImmorappBase2044);
  const bool option1 = TexteItemHF("IMMORAPP", kImmorappOption1_2044) == "O";
  const bool option2 = TexteItemHF("IMMORAPP", kImmorappOption2_2044) == "O";

  // Here the second rate is 0, so year 11 takes only the rest of the first year and later years
  // give 0, even when the rubric lasts 16 or 25 years.
  static const TauxAmortissement2044 kDix = {0.10, 11, 0, 0, 0, 11};
  static const TauxAmortissement2044 k02013 = {0.10, 5, 0.02, 0, 0, 25};
  static const TauxAmortissement2044 k02014 = {0.08, 6, 0.025, 0, 0, 16};
  static const TauxAmortissement2044 k02021 = {0.06, 8, 0.04, 0, 0, 10};
  static const TauxAmortissement2044 k02023 = {0.06, 8, 0.04, 10, 0.025, 16};
  // Stays null when no case matches, as for 02005; the years are then still written, with zero
  // amounts.
  const TauxAmortissement2044* table = nullptr;
  if ((rubrique == "02013" || rubrique == "02014") && option1 && !option2)
    table = &kDix;
  else if (rubrique == "02013")
    table = &k02013;
  else if (!option2 && rubrique == "02014")
    table = &k02014;
  else if (!option2 && (rubrique == "02021" || rubrique == "02022"))
    table = &k02021;
  else if (!option2 && rubrique == "02023")
    table = &k02023;

  for (int i = 1; i <= n; ++i) {
    const double taux = table ? Taux2044(*table, i, s) : 0;
    // Year i is 1-based but slots start at 0: a completion in 2003 puts 2003 in slot 0.
    FixeAmortissement2044(i - 1, std::to_string(annee + i - 1), static_cast<float>(base * taux));
  }
}

double InteretsEmpruntsBien2044(const std::string& client, const std::string& cleBien, int annee,
                                int* rattaches) {
  if (rattaches) *rattaches = 0;
  // Keeps the rubric and order number and drops the dossier code and owner, so a loan held under
  // another owner code of the household still matches.
  const std::string bien = cleBien.size() >= 17 ? cleBien.substr(9, 8) : "";
  if (bien.empty()) return 0;
  double total = 0;
  AlloueTableauAmortissement();
  remplissage2042::ParcourtClient("EMPRUNTS", client, [&] {
    const std::string lien = TexteItemHF("EMPRUNTS", kEmpruntsBienFinance2044);
    if (lien.size() < 17 || lien.substr(9, 8) != bien) return;
    if (rattaches) ++*rattaches;
    const auto cumul = [](int a) {
      double annuite = 0, capital = 0, interets = 0, assurance = 0;
      // Receives only a date, so it has to run while the walk stands on the loan concerned.
      // Annuity and capital are required outputs that go unused.
      CalculeTableauAmortissement(std::to_string(a) + "1231", annuite, capital, interets, assurance);
      return interets + assurance;
    };
    // The totals run up to 31 December, so the year is a difference: 9000 at its end less 7500 a
    // year earlier gives 1500.
    total += cumul(annee) - cumul(annee - 1);
  });
  // Pairs with the allocation before the walk; the return on a short key comes before both.
  LibereTableauAmortissement();
  return total;
}

void LitRevenusFonciers(const std::string& cle) {
  // The exact read clears the work record when the key is missing.
  LitEnregistrementExact(kRfoncier2044, "CODFONCIER", cle);
}

}  // namespace velmora
