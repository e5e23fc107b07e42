// The loans of a furnished-rental study month by month: releases of the
// funds during a deferral (interest paid) or a franchise (interest added to
// the capital), then the repayment; and the capitalisation contract that
// repays an in-fine loan at its term, solved for its premium.
#pragma once

#include "simulations/furnished/furnished_record.h"

namespace velmora {

// Fills the loan's schedule and, for an in-fine loan, its contract by the
// loan's premium kind; zeroes both for a loan of another kind or longer than
// the 360 months they hold. A loan without a first release date releases it
// all on the loan date. Months are numbered from the month after the first
// release. False when the loan was refused for its length.
bool CalculeEcheancierEmpruntSim(REmpruntSim& emprunt, REcheancierMensuel& echeancier,
                                 RCompteAdossement& compte);

// The contract that repays the schedule's outstanding capital at the loan's
// term, net of fees, yearly levies and exit tax, with one premium paid in the
// loan's month, a premium every month, or the free payments with a monthly
// premium combined by COMBINE. The premium is stored in the loan (MTTPU or
// MTTPP, the other 0). An outstanding capital below 360 needs no contract:
// the account stays zero and the premiums are left as they were.
void CalculeAdossementPrimeUnique(REmpruntSim& emprunt, const REcheancierMensuel& echeancier,
                                  RCompteAdossement& compte);
void CalculeAdossementPrimesPeriodiques(REmpruntSim& emprunt,
                                        const REcheancierMensuel& echeancier,
                                        RCompteAdossement& compte);
void CalculeAdossementVersementsLibres(REmpruntSim& emprunt,
                                       const REcheancierMensuel& echeancier,
                                       RCompteAdossement& compte);

}  // namespace velmora
