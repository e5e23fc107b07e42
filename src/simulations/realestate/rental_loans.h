// The monthly schedule of a rental study's loan, in its 360-month buffer:
// the deferral months first, then the instalments, each labelled AAAAMM.
#pragma once

#include "simulations/realestate/rental_study_record.h"
#include "simulations/realestate/rental_year_tables.h"

namespace velmora {

// Months a loan runs: instalments plus both deferrals, at most the buffer's
// 360.
int MoisEmpruntEtude(const REmpruntEtude& emprunt);

// Builds the loan's months (month 1: the month after its first release, or
// after DATEEMP when no release is dated). A loan of type other than "2" or
// "3" leaves both buffers zero; an in-fine loan ("3") also gets its backing
// contract, run for the premium CalculeContratAdosse finds.
void CalculeEcheancesEmprunt(const REmpruntEtude& emprunt, TabEcheancesEmprunt& echeances,
                             TabEpargneAdossee& epargne);

// The premiums found for a backing contract: one of the two is zero.
struct PrimesAdossees {
  double MTTPU = 0;
  double MTTPP = 0;
};

// The premium whose contract, month by month from DATEEMP, is worth net of
// surrender tax the capital due in the loan's last month (below 360 it
// counts as 0). Bisection to the cent, at most 64 halvings, keeping the
// closest premium tried; the contract table is left filled for it.
// Single premium in month 1:
PrimesAdossees CalculePrimeUniqueAdossee(const REmpruntEtude& emprunt, const TabEcheancesEmprunt& echeances,
                                         TabEpargneAdossee& epargne);
// The same premium every month:
PrimesAdossees CalculePrimePeriodiqueAdossee(const REmpruntEtude& emprunt, const TabEcheancesEmprunt& echeances,
                                             TabEpargneAdossee& epargne);
// Scheduled payments (PUCAPI at DATEVERS) topped up by a monthly premium as
// COMBINE says: "1" every month, "2" in the months without a payment, "3"
// from the month after the last payment of month 2 or later.
PrimesAdossees CalculeVersementsLibresAdosses(const REmpruntEtude& emprunt, const TabEcheancesEmprunt& echeances,
                                              TabEpargneAdossee& epargne);
// The one SELTYPREMB chooses (an unknown code as "1").
PrimesAdossees CalculeContratAdosse(const REmpruntEtude& emprunt, const TabEcheancesEmprunt& echeances,
                                    TabEpargneAdossee& epargne);

// The three loans of a study into the job's or module's buffers.
void CalculeEcheancesEmprunts(const std::array<REmpruntEtude, kEmpruntsEtude>& emprunts,
                              BuffersEmpruntsEtude& buffers);

}  // namespace velmora
