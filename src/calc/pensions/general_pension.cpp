#include "calc/pensions/general_pension.h"

#include <algorithm>
#include <cmath>

#include "calc/pensions/pension_years.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"

namespace velmora {

int16_t AgeTauxPlein(const std::string& dateNaissance) {
  // Compared as a text on purpose: a year alone sorts before every boundary
  // that begins with it, which is what the scale by birth year expects.
  const std::string annee = CopyFrom(dateNaissance, 1, 4);
  if (annee < "19510701") return 65;
  if (annee < "19530101") return 66;
  return 67;
}

namespace {

// Ages by birth date in months: the law moved both by months for the
// generations of July 1951 to 1954.
int AgeParGeneration(const std::string& dateNaissance, int avant, const int (&mois)[5]) {
  std::string date = CopyFrom(dateNaissance, 1, 8);
  if (date.size() == 4) date += "0101";
  if (date < "19510701") return avant;
  if (date < "19520101") return mois[0];
  if (date < "19530101") return mois[1];
  if (date < "19540101") return mois[2];
  if (date < "19550101") return mois[3];
  return mois[4];
}

}  // namespace

int AgeTauxPleinMois(const std::string& dateNaissance) {
  static const int mois[5] = {65 * 12 + 4, 65 * 12 + 9, 66 * 12 + 2, 66 * 12 + 7, 67 * 12};
  return AgeParGeneration(dateNaissance, 65 * 12, mois);
}

namespace {

// A birth or pension date as "AAAAMMJJ": a year alone stands for its 1
// January, an empty one for the work date.
std::string DatePleine(const std::string& date) {
  std::string d = CopyFrom(date, 1, 8);
  if (EstVide(d)) return CopyFrom(DonneDateDuJour(0), 1, 8);
  if (d.size() == 4) d += "0101";
  return d;
}

// The pensions taking effect from 1 September 2026 follow the suspension of
// the 2023 reform (social security finance law for 2026, art. 105).
bool PensionDe2026(const std::string& datePension) {
  return DatePleine(datePension) >= "20260901";
}

// Legal age (months) and quarters of the generations the 2023 reform moved,
// by the first birth date each row holds (law 2023-270, art. 10; for the
// pensions from 1 September 2026, the law for 2026).
struct GenerationRetraite {
  const char* depuis;
  int ageMois;
  int trimestres;
};
constexpr GenerationRetraite kRetraite2023[] = {
    {"19610901", 62 * 12 + 3, 169}, {"19620101", 62 * 12 + 6, 169},
    {"19630101", 62 * 12 + 9, 170}, {"19640101", 63 * 12, 171},
    {"19650101", 63 * 12 + 3, 172}, {"19660101", 63 * 12 + 6, 172},
    {"19670101", 63 * 12 + 9, 172}, {"19680101", 64 * 12, 172},
};
constexpr GenerationRetraite kRetraite2026[] = {
    {"19610901", 62 * 12 + 3, 169}, {"19620101", 62 * 12 + 6, 169},
    {"19630101", 62 * 12 + 9, 170}, {"19650401", 63 * 12, 171},
    {"19660101", 63 * 12 + 3, 172}, {"19670101", 63 * 12 + 6, 172},
    {"19680101", 63 * 12 + 9, 172}, {"19690101", 64 * 12, 172},
};

// The row of a generation the 2023 reform moved; none for the births before
// September 1961.
const GenerationRetraite* GenerationReformee(const std::string& dateNaissance,
                                             const std::string& datePension) {
  const std::string naissance = DatePleine(dateNaissance);
  const GenerationRetraite* trouvee = nullptr;
  if (PensionDe2026(datePension)) {
    for (const GenerationRetraite& g : kRetraite2026)
      if (naissance >= g.depuis) trouvee = &g;
  } else {
    for (const GenerationRetraite& g : kRetraite2023)
      if (naissance >= g.depuis) trouvee = &g;
  }
  return trouvee;
}

}  // namespace

int AgeLegalMois(const std::string& dateNaissance, const std::string& datePension) {
  if (const GenerationRetraite* g = GenerationReformee(dateNaissance, datePension))
    return g->ageMois;
  static const int mois[5] = {60 * 12 + 4, 60 * 12 + 9, 61 * 12 + 2, 61 * 12 + 7, 62 * 12};
  return AgeParGeneration(dateNaissance, 60 * 12, mois);
}

int TrimestresRequis(const std::string& anneeNaissance, const std::string& datePension) {
  if (const GenerationRetraite* g = GenerationReformee(anneeNaissance, datePension))
    return g->trimestres;
  const int n = PensionYear(anneeNaissance);
  if (n <= 1933) return 150;
  if (n <= 1942) return 150 + (n - 1933);  // 1934: 151 ... 1942: 159
  if (n <= 1948) return 160;
  if (n <= 1952) return 160 + (n - 1948);  // 1949: 161 ... 1952: 164
  if (n <= 1954) return 165;
  if (n <= 1957) return 166;
  if (n <= 1960) return 167;
  return 168;  // January to August 1961
}

std::string DatePension(const std::string& dateNaissance, int anneeRetraite) {
  const std::string mmjj = CopyFrom(dateNaissance, 5, 4);
  return YearText(anneeRetraite) + (mmjj.size() == 4 ? mmjj : "0101");
}

int NombreMeilleuresAnnees(const std::string& anneeNaissance, const std::string& /*annee*/) {
  return std::clamp(PensionYear(anneeNaissance) - 1923, 10, 25);
}

double ReferenceDurationYears(int anneeNaissance, int anneeRetraite) {
  const int b = anneeNaissance;
  if (b < 1900 || b > 2999) return 40;
  if (b <= 1943) return 37.5;
  if (b <= 1948) return 38 + 0.5 * (b - 1944);  // 1944: 38 ... 1948: 40
  if (anneeRetraite <= 2007) return 40;
  if (b <= 1952) return 40 + 0.25 * (b - 1948);  // 1949: 40.25 ... 1952: 41
  if (b <= 1954) return 41.25;
  if (b <= 1957 || anneeRetraite <= 2019) return 41.5;
  // From 1958 the duration grows by a quarter every three birth years.
  return std::min(43.0, 41.75 + 0.25 * ((b - 1958) / 3));
}

double ReferenceDurationYears(const std::string& dateNaissance, const std::string& datePension) {
  if (GenerationReformee(dateNaissance, datePension))
    return TrimestresRequis(dateNaissance, datePension) / 4.0;
  return ReferenceDurationYears(PensionYear(CopyFrom(dateNaissance, 1, 4)),
                                PensionYear(CopyFrom(DatePleine(datePension), 1, 4)));
}

double AlignedPensionCeiling(double plafondAnnuelDepart) { return plafondAnnuelDepart / 2; }

namespace {

// CSS L351-10, D351-2-1 and D173-21-0-0-1: amounts in force on 1 January
// of each year (service-public.fr and the pension fund's yearly circulars;
// 2023 before the reform's raise of 1 September).
constexpr MinimumContributifAnnee kMinimumContributif[] = {
    {2023, 8209.61, 8970.83, 1322.87},
    {2024, 8796.38, 10513.61, 1367.51},
    {2025, 8972.30, 10723.88, 1394.86},
};

}  // namespace

MinimumContributifAnnee MinimumContributifDeLAnnee(int annee) {
  MinimumContributifAnnee m = kMinimumContributif[0];
  for (const MinimumContributifAnnee& l : kMinimumContributif)
    if (l.annee <= annee) m = l;
  return m;
}

double MinimumContributif(int anneeDepart, double anneesDetenues, double anneesCotisees,
                          int trimestresCotisesTousRegimes, double anneesReference,
                          double autresPensions) {
  if (anneesReference <= 0) return 0;
  const MinimumContributifAnnee m = MinimumContributifDeLAnnee(anneeDepart);
  const double detenues = std::min(anneesDetenues, anneesReference);
  const double cotisees = std::min(anneesCotisees, detenues);
  double minimum = m.montant * detenues / anneesReference;
  if (trimestresCotisesTousRegimes >= 120)
    minimum += (m.montantMajore - m.montant) * cotisees / anneesReference;
  const double plafond = m.plafondMensuel * 12 - autresPensions;
  return std::max(0.0, std::min(minimum, plafond));
}

std::vector<QuartersOfYear> QuartersOfPeriod(const std::string& dateDebut,
                                             const std::string& dateFin) {
  std::vector<QuartersOfYear> out;
  const int y1 = PensionYear(CopyFrom(dateDebut, 1, 4));
  const int m1 = PensionMonth(dateDebut);
  const int y2 = PensionYear(CopyFrom(dateFin, 1, 4));
  const int m2 = PensionMonth(dateFin);
  if (y2 < y1) return out;
  // Quarters of the start year by the start month; quarters lost in the end
  // year by the end month.
  const int debut = m1 <= 3 ? 4 : m1 <= 6 ? 3 : m1 <= 9 ? 2 : 1;
  const int perte = m2 <= 3 ? 3 : m2 <= 6 ? 2 : m2 <= 9 ? 1 : 0;
  for (int y = y1; y <= y2; ++y) {
    int q = 4;
    if (y == y1 && y == y2)
      q = debut - perte;
    else if (y == y1)
      q = debut;
    else if (y == y2)
      q = 4 - perte;
    out.push_back({y, std::clamp(q, 0, 4)});
  }
  return out;
}

GeneralSchemeRates RatesOfGeneralScheme(double anneesRequises, double anneesDetenues,
                                        int ageDepart, int ageTauxPleinMois,
                                        int ageLegalMois) {
  GeneralSchemeRates t;
  const double r = anneesRequises, h = anneesDetenues;
  const int depart = ageDepart * 12;
  if (r > h && depart < ageTauxPleinMois) {
    const double avantTauxPlein = std::ceil((ageTauxPleinMois - depart) / 3.0) / 4;
    t.reduction = std::min(0.5, 0.05 * std::min(r - h, avantTauxPlein));
  }
  if (h > r && depart > ageLegalMois) {
    const double trimestres =
        std::min(std::floor((h - r) * 4 + 1e-9), std::floor((depart - ageLegalMois) / 3.0));
    t.increase = 0.0125 * trimestres;
  }
  return t;
}

void ApplyPensionBounds(double& acquise, double& future, double maximum, double minimum) {
  acquise = std::min(acquise, maximum);
  future = std::min(future, maximum);
  if (acquise + future > maximum) future = maximum - acquise;
  if (acquise + future < minimum) {
    if (future > 0) {
      const double total = acquise + future;
      acquise = acquise * minimum / total;
      future = future * minimum / total;
    } else {
      acquise = minimum;
    }
  }
}

}  // namespace velmora
