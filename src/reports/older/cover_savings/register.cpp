#include "reports/older/cover_savings/register.h"

#include "reports/older/cover_savings/cover_savings_descriptions.h"
#include "reports/older/cover_savings/tax_shield_report.h"
#include "wizard/report_classes.h"

namespace velmora {

void RegisterCoverSavingsReports() {
  EnregistreLignesCouvertureEpargne();
  EnregistreClasse<Timp_SIMUBF>("Timp_SIMUBF");
}

}  // namespace velmora
