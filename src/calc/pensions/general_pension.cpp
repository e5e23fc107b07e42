#include "calc/pensions/general_pension.h"

#include <algorithm>
#include <cmath>

#include "calc/pensions/pension_years.h"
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

int TrimestresRequis(const std::string& anneeNaissance, const std::string& /*annee*/) {
  const int n = PensionYear(anneeNaissance);
  if (n <= 1933) return 150;
  if (n <= 1942) return 150 + (n - 1933);  // 1934: 151 ... 1942: 159
  if (n <= 1948) return 160;
  if (n <= 1952) return 160 + (n - 1948);  // 1949: 161 ... 1952: 164
  if (n <= 1954) return 165;
  if (n <= 1957) return 166;
  if (n <= 1960) return 167;
  if (n <= 1963) return 168;
  if (n <= 1966) return 169;
  if (n <= 1969) return 170;
  if (n <= 1972) return 171;
  return 172;
}

int NombreMeilleuresAnnees(const std::string& anneeNaissance, const std::string& annee) {
  const int naissance = PensionYear(anneeNaissance);
  const int calcul = PensionYear(annee);
  int n = std::clamp(naissance - 1923, 10, 25);
  if (calcul > 1993) n += calcul - 1993;
  return std::min(n, 25);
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
                                        int ageDepart, int ageTauxPlein) {
  GeneralSchemeRates t;
  const double r = anneesRequises, h = anneesDetenues;
  if (r > h && ageDepart < ageTauxPlein)
    t.reduction = std::min(0.5, 0.05 * std::min(r - h, double(ageTauxPlein - ageDepart)));
  if (h > r && ageDepart >= 62 && ageDepart <= ageTauxPlein) t.increase = 0.05 * (h - r);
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
