/*
 * Computes depreciation for one year or for all years from a given one, and corporate tax by
 * regime. A single duration is handled by a direct formula; components go through a table of
 * yearly amounts in integers of four decimals, rebuilt on each call. Both ways share the same
 * 30/360 first-year fraction, whose complement falls in the year after the last.
 */
#include "simulations/furnished/property_company_depreciation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "calc/finance/corporate_tax.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {
namespace {

// The first year's part of a start date on a 30/360 basis: 360 days for
// 1 January, 1 for 30 or 31 December.
long double FractionPremiereAnneeAmortSci(const std::string& date) {
  // Day 31 counts as day 30. For 1 July the sum is (30 + 5 x 30) / 360 = 0.5.
  const int jour = std::min(ConvertitEnEntier(CopyFrom(date, 7, 2)), 30);
  const int mois = ConvertitEnEntier(CopyFrom(date, 5, 2));
  return ((31 - jour) + (12 - mois) * 30) / 360.0L;
}

bool AvecProrataAmortSci(const std::string& date) { return CopyFrom(date, 5, 4) != "0101"; }

// A zero period must be excluded here, since the period is the divisor in SommeTauxAmortSci.
bool PrendPartAmortSci(const ComposantSCI& c) { return c.Duree.Get() != 0 && c.Part.Get() != 0; }

// The sum of share / period over the components whose period satisfies `retenu`.
template <class Condition>
long double SommeTauxAmortSci(const ComposantSCI* composants, Condition retenu) {
  long double s = 0;
  for (int i = 0; i < kComposantsSCI; ++i) {
    const ComposantSCI& c = composants[i];
    if (PrendPartAmortSci(c) && retenu(c.Duree.Get()))
      s += static_cast<long double>(c.Part.Get()) / c.Duree.Get();
  }
  return s;
}

// Halves to even, as the fixed-point amounts are rounded.
int64_t ArrondiAmortSci(long double x) { return static_cast<int64_t>(std::nearbyint(x)); }

}  // namespace

int ComparePeriodesAmortissement(int a, int b) { return a < b ? -1 : a > b ? 1 : 0; }

// The longest period accepted is 99 years, so that the extra year of a start during the year, 99 +
// 1, still falls inside the table.
bool ComposantsAmortissables(const ComposantSCI* composants) {
  for (int i = 0; i < kComposantsSCI; ++i)
    if (PrendPartAmortSci(composants[i]) && composants[i].Duree.Get() >= kAnneesAmortissementComposants)
      return false;
  return true;
}

long double DonneProrataAmortissement(int nombreAnnees, int annee, const std::string& date) {
  if (nombreAnnees == 0) return 0;
  const long double f = FractionPremiereAnneeAmortSci(date);
  if (annee == 1) return f;
  if (annee == nombreAnnees + 1) return 1 - f;
  // Years beyond nombreAnnees + 1 also get 1, so the caller must keep the year within the
  // depreciation.
  return 1;
}

int64_t CalculeAmortissementComposants(const std::string& date, int duree,
                                       const ComposantSCI* composants, int mode, int annee,
                                       int64_t base) {
  if (!ComposantsAmortissables(composants)) return 0;
  std::array<int64_t, kAnneesAmortissementComposants + 1> annees{};  // years 1 to 100
  std::vector<int> periodes;
  for (int i = 0; i < kComposantsSCI; ++i)
    if (PrendPartAmortSci(composants[i])) periodes.push_back(composants[i].Duree.Get());
  std::sort(periodes.begin(), periodes.end(),
            [](int a, int b) { return ComparePeriodesAmortissement(a, b) < 0; });
  // unique drops only neighbouring duplicates, hence the sort before it. Components sharing a
  // period are not lost: the sums by period take them together.
  periodes.erase(std::unique(periodes.begin(), periodes.end()), periodes.end());
  // Negative periods would take no year of the table.
  std::erase_if(periodes, [](int p) { return p < 1; });

  const auto s = [&](int p) { return SommeTauxAmortSci(composants, [p](int d) { return d >= p; }); };
  // The amount is rounded once for the whole run of years, so equal years hold equal integers. A
  // run whose start is after its end writes nothing, which covers one-year periods.
  const auto ecrit = [&](int de, int a, long double montant) {
    const int64_t m = ArrondiAmortSci(montant);
    for (int y = std::max(de, 1); y <= std::min(a, kAnneesAmortissementComposants); ++y)
      annees[y] = m;
  };
  const bool prorata = AvecProrataAmortSci(date);
  const long double f = FractionPremiereAnneeAmortSci(date);
  int precedente = 0;
  // Each step fills the years after the previous period up to this one. With a base of 1,000, a 1
  // July start (f = 0.5) and shares of 0.4 over 2 years and 0.6 over 3, year 1 gets 1,000 x 0.4 x
  // 0.5 = 200 and year 2 gets 400. Year 3 gets 200 for the longer component plus 100 left from the
  // shorter one, and year 4 the last 100: 1,000 in all.
  for (size_t j = 0; j < periodes.size(); ++j) {
    const int p = periodes[j];
    if (!prorata) {
      ecrit(precedente + 1, p, base * s(p));
    } else {
      const long double finissants =
          SommeTauxAmortSci(composants, [precedente](int d) { return d == precedente; });
      long double premiere = base * (s(precedente + 1) + (1 - f) * finissants);
      if (j == 0) premiere *= f;
      ecrit(precedente + 1, precedente + 1, premiere);
      ecrit(precedente + 2, p, base * s(p));
    }
    precedente = p;
  }
  if (prorata && !periodes.empty())
    ecrit(precedente + 1, precedente + 1, base * (1 - f) * s(precedente));

  if (mode == 0)
    return annee >= 1 && annee <= kAnneesAmortissementComposants ? annees[annee] : 0;
  // The sum stops with `duree`, plus one year for a start during the year, even when some
  // components run longer: 20 years from 1 July are read up to year 21.
  int derniere = duree;
  if (prorata && derniere < kAnneesAmortissementComposants) ++derniere;
  derniere = std::min(derniere, kAnneesAmortissementComposants);
  int64_t somme = 0;
  for (int y = std::max(annee, 1); y <= derniere; ++y) somme += annees[y];
  return somme;
}

long double CalculeAmortissementSCI(int mode, int annee, int duree, const ComposantSCI* composants,
                                    const std::string& date, double montant) {
  if (duree == 0) return 0;
  if (composants) {
    const int64_t base = ArrondiAmortSci(static_cast<long double>(montant) * 10000);
    return CalculeAmortissementComposants(date, duree, composants, mode, annee, base) /
           10000.0L;
  }
  // 1,200 over 4 years from 1 July gives 150, 300, 300, 300 and 150. From 1 January f is 1, so the
  // year after the last gets 0.
  const long double annuite = montant / static_cast<long double>(duree);
  const long double f = FractionPremiereAnneeAmortSci(date);
  const auto part = [&](int y) -> long double {
    if (y == 1) return f;
    if (y == duree + 1) return 1 - f;
    return y >= 2 && y <= duree ? 1 : 0;
  };
  if (mode == 0) return annuite * part(annee);
  long double somme = 0;
  for (int y = std::max(annee, 1); y <= duree + 1; ++y) somme += annuite * part(y);
  return somme;
}

long double CalculeImpotSocietesSCI(const std::string& regime, const std::string& annee,
                                    float montant) {
  if (!(montant > 0)) return 0;
  // The comparisons are on text: an empty regime also takes this branch, and the year must have
  // four digits to sort properly.
  if (regime <= "1") {
    // The turnover above which the reduced rate is refused.
    const float chiffreAffaires = annee <= "2017" ? 7630000.0f : 50000000.0f;
    return CalculeImpotSocietes(annee, montant, chiffreAffaires);
  }
  if (regime == "2") return CalculeImpotSocietes(annee, montant, 0);
  if (regime == "3") return montant * 0.15L;
  return 0;
}

}  // namespace velmora
