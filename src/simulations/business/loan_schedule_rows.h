// The printed periods of a loan schedule: one row a period with its month and
// year, the period's figures and the year-to-date sums that restart with each
// calendar year, and the totals under the table.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmora {

struct TotauxEcheancierImprime {
  double interets = 0;   // the exact amounts summed, rounded when printed
  double capital = 0;    // the same
  double echeances = 0;  // the same
  double assurance = 0;  // the instalments times the first period's insurance
};

// Walks periods 1 to `echeances` of the schedule block computed before
// (instalments a year by the periodicity 1, 2 or 3), the first one dated
// month/year. Cells: "  MM-AAAA", interest, capital repaid, capital repaid
// in the year so far, insurance, payment, interest in the year so far,
// capital still owed; negative figures print as 0.
TotauxEcheancierImprime ParcourtPeriodesEcheancier(
    int echeances, int periodicite, int mois, int annee,
    const std::function<void(int periode, const std::vector<std::string>& cellules)>& ecrit);

}  // namespace velmora
