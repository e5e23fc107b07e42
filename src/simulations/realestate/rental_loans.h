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
// "3" leaves both buffers zero. The backing contract of an in-fine loan is
// not simulated here: its buffer stays zero.
void CalculeEcheancesEmprunt(const REmpruntEtude& emprunt, TabEcheancesEmprunt& echeances,
                             TabEpargneAdossee& epargne);

// The three loans of a study into the job's or module's buffers.
void CalculeEcheancesEmprunts(const std::array<REmpruntEtude, kEmpruntsEtude>& emprunts,
                              BuffersEmpruntsEtude& buffers);

}  // namespace velmora
