// The Censi-Bouvard study's yearly flows: the investment's receipts,
// deductible charges, loan interest and amortisation, and the base of the
// reduction. The module's rules hold but for the acquisition costs, always
// deducted as charges.
#pragma once

#include "simulations/furnished/censi_bouvard_tax_without.h"
#include "simulations/furnished/furnished_record.h"

namespace velmora {

// Sets calcul.Flux's activity to the investment alone for study years 1 to
// DUREE + 1, and its reduction base. `echeanciers` are the loans' monthly
// schedules as the study reads them (interest with insurance per month).
void CalculeFluxAnnuelsNLMP(CalculNLMP& calcul, RSimNLMP& etude,
                            const REmpruntSim emprunts[kEmpruntsNBIC],
                            const REcheancierMensuel* const echeanciers[kEmpruntsNBIC]);

}  // namespace velmora
