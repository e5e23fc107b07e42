// The social-security ceiling of a year, from the suite's PLAFSECU table, and
// the income-tax parameters of a year, from its PARAMIR table.
#pragma once

#include <string>

namespace velmora {

// The annual ceiling of the year (text of 4): that year's record, else the
// next later year's, else the last record's; 0 for an empty table.
double PlafondSecuAnnee(const std::string& annee);

// The annual ceiling and the revaluation coefficient of that year's record,
// else of the last record (never a later year); zeros for an empty table.
struct PlafondSecu {
  double annuel = 0;
  double coefficient = 0;
};
PlafondSecu PlafondSecuAnneeOuDernier(int annee);

// The ceiling of the social-charges engine and its multiples, kept until the
// next ChargePlafondSecu.
extern double PlafondSecuCourant;
extern double PlafondSecuFois4;
extern double PlafondSecuFois8;
void ReinitialisePlafondSecu();

// The year's record, else the last one (never a later year). periode: "A"
// the annual ceiling, "M1"/"M2" the monthly ceiling of the first/second
// half-year; another code keeps PlafondSecuCourant. The multiples are always
// recomputed.
void ChargePlafondSecu(const std::string& annee, const std::string& periode);

// Makes RParamIR hold the income-tax parameters of the year (text of 4; empty
// means the tax-data year of the installation): the year's PARAMIR record, else the last one, its first 108
// values widened to doubles. A year already held is not read again.
void ChargeParametresIR(const std::string& annee);

}  // namespace velmora
