// The Censi-Bouvard study's last steps: the yearly cash flows and the
// internal rate of return of the operation, the yearly saving effort, and
// the balance of the operation written as print rows.
#pragma once

#include <string>
#include <vector>

#include "simulations/furnished/censi_bouvard_tax_without.h"
#include "simulations/furnished/furnished_cash_flow.h"
#include "simulations/furnished/furnished_record.h"
#include "simulations/realestate/rental_summary.h"

namespace velmora {

// Below this gap between the investment and the loans, the loans are taken
// to cover the investment: no own funds are put in.
inline constexpr double kEcartFinancementNLMP = 100;

// Own funds by study year (index 1 to DUREE + 2): the payment schedule's
// net of the year's releases, or the investment less the loans in year 1;
// the VAT refunded comes back in its year.
std::vector<double> ApportsPersonnelsNLMP(const RSimNLMP& etude, const REmpruntSim* emprunts);

// calcul.Tresorerie rows 1 to DUREE + 2 and the record's rate of return, the
// rate that grows the yearly flows to the value at term of the balance.
void CalculeRendementNLMP(CalculNLMP& calcul, RSimNLMP& etude, const EmpruntsCalculNBIC& prets);

// calcul.Effort rows 1 to DUREE + 2; the effort's rate of return is 0.
void CalculeEffortNLMP(CalculNLMP& calcul, RSimNLMP& etude, const EmpruntsCalculNBIC& prets);

// The receipts and expenses of the operation, in their print order.
BilanOperation DresseBilanNLMP(const CalculNLMP& calcul, const RSimNLMP& etude,
                               const EmpruntsCalculNBIC& prets);

// Mode 2 (the only one): the balance rows of job `cleImpression`.
void EcritBilanNLMP(int mode, const std::string& cleImpression, const CalculNLMP& calcul,
                    const RSimNLMP& etude, const EmpruntsCalculNBIC& prets);

}  // namespace velmora
