// Salaried complementary schemes: the first complementary pension (all staff
// and the unified scheme) and the second (executives), acquired and future.
#pragma once

#include <string>

namespace velmora {

// Rewrites the PROFCLI record of the key (person 9 + company 8 +
// profession 5) when it exists.
void CalculeRetraiteComplSalaries(const std::string& cle);

// The yearly salary cut into the tranches of the schemes, the ceiling being
// the social-security ceiling of the work year. Executives and the unified
// scheme use B (up to 4 ceilings) and C (up to 8); the others tranche 2 (up
// to 3 ceilings).
struct SalaryTranches {
  double t1 = 0;
  double t2 = 0;
  double tb = 0;
  double tc = 0;
};
SalaryTranches CutSalaryIntoTranches(double salaire, double plafond, bool tranchesBC);

// Reduction rate by the years counted before the full rate.
double SalariedReductionRate(int annees);

// Years counted for the reduction from the required and held years.
int SalariedReductionYears(double anneesRequises, double anneesDetenues, int ageDepart,
                           int ageTauxPlein);

// Family bonus coefficients of the first and second pensions by children.
double FirstPensionFamilyCoefficient(int enfants);
double SecondPensionFamilyCoefficient(int enfants);

// Share of the second survivor's pension paid now, by the spouse's age
// (0 below 55).
double SpouseAgeShare(int ageConjoint);

}  // namespace velmora
