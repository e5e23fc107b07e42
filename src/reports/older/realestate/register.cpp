#include "reports/older/realestate/register.h"

#include "reports/older/realestate/capital_gain_reports.h"
#include "reports/older/realestate/furnished_rental_np_report.h"
#include "reports/older/realestate/furnished_rental_report.h"
#include "reports/older/realestate/loan_position_report.h"
#include "reports/older/realestate/loan_schedule_report.h"
#include "reports/older/realestate/old_rental_investment_report.h"
#include "reports/older/realestate/rental_investment_reports.h"
#include "wizard/report_classes.h"

namespace velmora {

void RegisterOlderRealEstateReports() {
  EnregistreClasse<Timp_PlusValuesImmo>("Timp_PlusValuesImmo");
  EnregistreClasse<Timp_PlusValuesImmoUsa>("Timp_PlusValuesImmoUsa");
  EnregistreClasse<Timp_emp>("Timp_emp");
  EnregistreClasse<Timp_AmortiEmp>("Timp_AmortiEmp");
  EnregistreClasse<Timp_SimAcquisImmoNv>("Timp_SimAcquisImmoNv");
  EnregistreClasse<Timp_SimAcquisImmoRF>("Timp_SimAcquisImmoRF");
  EnregistreClasse<Timp_SimAcquisImmo>("Timp_SimAcquisImmo");
  EnregistreClasse<Timp_SimLmp>("Timp_SimLmp");
  EnregistreClasse<Timp_SimnLmp>("Timp_SimnLmp");
}

}  // namespace velmora
