#include "reports/current/realestate/register.h"

#include "reports/current/realestate/furnished_bic_report.h"
#include "reports/current/realestate/censi_bouvard_report.h"
#include "reports/current/realestate/loan_position_report.h"
#include "reports/current/realestate/loan_schedule_report.h"
#include "reports/current/realestate/professional_furnished_report.h"
#include "reports/current/realestate/property_gain_report.h"
#include "reports/current/realestate/property_sale_report.h"
#include "reports/current/realestate/rental_study_report.h"
#include "wizard/report_classes.h"

namespace velmora {

void RegisterRealEstateReports() {
  EnregistreClasse<Timp_emp_V2>("Timp_emp_V2");
  EnregistreClasse<Timp_AmortiEmp_V2>("Timp_AmortiEmp_V2");
  EnregistreClasse<Timp_SimAcquisImmo_V2>("Timp_SimAcquisImmo_V2");
  EnregistreClasse<Timp_SimAcquisImmoNv_V2>("Timp_SimAcquisImmoNv_V2");
  EnregistreClasse<Timp_SimAcquisImmoRF_V2>("Timp_SimAcquisImmoRF_V2");
  EnregistreClasse<Timp_PlusValuesImmo_V2>("Timp_PlusValuesImmo_V2");
  EnregistreClasse<Timp_PlusValuesImmoUsa_V2>("Timp_PlusValuesImmoUsa_V2");
  EnregistreClasse<Timp_SimLmp_V2>("Timp_SimLmp_V2");
  EnregistreClasse<Timp_SimCessImmo_V2>("Timp_SimCessImmo_V2");
  EnregistreClasse<Timp_SimnBIC_V2>("Timp_SimnBIC_V2");
  EnregistreClasse<Timp_SimnLmp_V2>("Timp_SimnLmp_V2");
}

}  // namespace velmora
