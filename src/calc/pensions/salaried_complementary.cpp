#include "calc/pensions/salaried_complementary.h"

#include <algorithm>
#include <cmath>

namespace velmora {

SalaryTranches CutSalaryIntoTranches(double salaire, double plafond, bool tranchesBC) {
  SalaryTranches t;
  double reste = std::max(0.0, salaire);
  t.t1 = std::min(reste, plafond);
  reste -= t.t1;
  if (tranchesBC) {
    t.tb = std::min(reste, 3 * plafond);
    reste -= t.tb;
    t.tc = std::min(reste, 4 * plafond);
  } else {
    t.t2 = std::min(reste, 2 * plafond);
  }
  return t;
}

double SalariedReductionRate(int annees) {
  static const double taux[] = {0.04, 0.08, 0.12, 0.17, 0.22, 0.29, 0.36, 0.43, 0.5};
  if (annees >= 1 && annees <= 9) return taux[annees - 1];
  if (annees >= 10 && annees <= 50) return 0.57;
  return 0;
}

int SalariedReductionYears(double anneesRequises, double anneesDetenues, int ageDepart,
                           int ageTauxPlein) {
  const double manque = anneesRequises - anneesDetenues;
  const int avantTauxPlein = ageTauxPlein - ageDepart;
  if (manque >= avantTauxPlein) return avantTauxPlein;
  return static_cast<int>(std::trunc(manque));
}

double FirstPensionFamilyCoefficient(int enfants) { return enfants >= 3 ? 1.1 : 1.0; }

double SecondPensionFamilyCoefficient(int enfants) {
  if (enfants >= 7) return 1.3;
  if (enfants >= 3) return 1.1 + 0.05 * (enfants - 3);
  return 1.0;
}

double SpouseAgeShare(int ageConjoint) {
  if (ageConjoint < 55) return 0;
  if (ageConjoint < 60) return 1 - (60 - ageConjoint) * 0.016;
  return 1;
}

}  // namespace velmora
