#include "calc/finance/corporate_tax.h"

#include <algorithm>
#include <limits>

namespace velmora {
namespace {

constexpr double TauxReduit = 0.15;
// The normal rate up to 2018 is a third, not 33.33 %.
constexpr double Tiers = 1.0 / 3.0;
constexpr float SansBorne = std::numeric_limits<float>::infinity();

// One bracket amount, held as a single as the reports print it.
float Tranche(double base, double taux) { return static_cast<float>(base * taux); }

// The scale of a year above the reduced bracket: `tauxBas` up to `borne`,
// `tauxHaut` beyond.
struct Bareme {
  double tauxBas;
  float borne = SansBorne;
  double tauxHaut = 0;
};

// Reduced rate up to `plafondReduit` (0: none), then the year's scale.
float Impot(float p, float plafondReduit, const Bareme& b) {
  float impot = 0;
  float bas = 0;
  if (plafondReduit > 0) {
    if (p <= plafondReduit) return Tranche(p, TauxReduit);
    impot = Tranche(plafondReduit, TauxReduit);
    bas = plafondReduit;
  }
  if (p <= b.borne) return impot + Tranche(p - bas, b.tauxBas);
  return impot + Tranche(b.borne - bas, b.tauxBas) + Tranche(p - b.borne, b.tauxHaut);
}

Bareme BaremeDeLAnnee(const std::string& annee, float ca) {
  const bool grande = ca >= 250000000.0f;
  if (annee < "2017") return {Tiers};
  if (annee == "2017") {
    // 28 % up to 75 000 for companies of at most 50 M€ of turnover.
    if (ca <= 50000000.0f) return {0.28, 75000.0f, Tiers};
    return {Tiers};
  }
  if (annee == "2018") return {0.28, 500000.0f, Tiers};
  if (annee == "2019") return {0.28, 500000.0f, grande ? Tiers : 0.31};
  if (annee == "2020") return grande ? Bareme{0.28, 500000.0f, 0.31} : Bareme{0.28};
  if (annee == "2021") return {grande ? 0.275 : 0.265};
  // From 2022 on (and any year text that sorts between the rules above).
  return {0.25};
}

// The ceiling of the reduced-rate bracket; 0 when the turnover bars it. The
// turnover must be below the limit ("moins de"); 42 500 applies to the years
// closed from 31 December 2022: a bare year is taken as closed on its 31
// December, a closing date as it is.
float PlafondTauxReduit(const std::string& exercice, float chiffreAffaires) {
  const std::string annee = exercice.substr(0, 4);
  const bool reduit = chiffreAffaires < (annee < "2021" ? 7630000.0f : 10000000.0f);
  const std::string cloture = exercice.size() >= 8 ? exercice.substr(0, 8) : annee + "1231";
  return !reduit ? 0.0f : cloture < "20221231" ? 38120.0f : 42500.0f;
}

// The rates change with the years opened from 1 January: a year of twelve
// months closed before 31 December was opened the year before.
std::string AnneeDuBareme(const std::string& exercice) {
  const std::string annee = exercice.substr(0, 4);
  if (exercice.size() < 8 || exercice.substr(4, 4) == "1231") return annee;
  for (char c : annee)
    if (c < '0' || c > '9') return annee;
  return std::to_string(std::stoi(annee) - 1);
}

}  // namespace

float CalculeImpotSocietes(const std::string& annee, float benefice,
                           float chiffreAffaires) {
  return Impot(benefice, PlafondTauxReduit(annee, chiffreAffaires),
               BaremeDeLAnnee(AnneeDuBareme(annee), chiffreAffaires));
}

float ImpotSocietesTauxReduit(const std::string& annee, float benefice,
                              float chiffreAffaires) {
  const float plafond = PlafondTauxReduit(annee, chiffreAffaires);
  if (plafond <= 0 || benefice <= 0) return 0;
  return Tranche(benefice < plafond ? benefice : plafond, TauxReduit);
}

TauxImpotSocietes TauxImpotSocietesAnnee(const std::string& annee) {
  return {TauxReduit, BaremeDeLAnnee(AnneeDuBareme(annee), 0).tauxBas};
}

double DeficitImputable(int annee, double benefice, double deficitsReportes) {
  if (benefice <= 0 || deficitsReportes <= 0) return 0;
  // Loi 2011-1117 for the years closed from 21 September 2011, loi
  // 2012-1509 (art. 24) from 31 December 2012.
  constexpr double kFranchise = 1000000;
  double plafond = benefice;
  if (annee >= 2011 && benefice > kFranchise)
    plafond = kFranchise + (annee >= 2012 ? 0.5 : 0.6) * (benefice - kFranchise);
  return std::min(deficitsReportes, plafond);
}

}  // namespace velmora
