#include "reports/older/realestate/register.h"

#include "reports/older/realestate/capital_gain_reports.h"
#include "reports/older/realestate/loan_position_report.h"
#include "reports/older/realestate/loan_schedule_report.h"
#include "wizard/report_classes.h"

namespace velmora {

void RegisterOlderRealEstateReports() {
  EnregistreClasse<Timp_PlusValuesImmo>("Timp_PlusValuesImmo");
  EnregistreClasse<Timp_PlusValuesImmoUsa>("Timp_PlusValuesImmoUsa");
  EnregistreClasse<Timp_emp>("Timp_emp");
  EnregistreClasse<Timp_AmortiEmp>("Timp_AmortiEmp");
}

}  // namespace velmora
