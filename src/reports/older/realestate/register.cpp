#include "reports/older/realestate/register.h"

#include "reports/older/realestate/capital_gain_reports.h"
#include "reports/older/realestate/furnished_rental_np_report.h"
#include "reports/older/realestate/furnished_rental_report.h"
#include "reports/older/realestate/loan_position_report.h"
#include "reports/older/realestate/loan_schedule_report.h"
#include "reports/older/realestate/old_rental_investment_report.h"
#include "reports/older/realestate/rental_investment_reports.h"
#include "wizard/report_class_list.h"
#include "wizard/report_classes.h"

namespace velmora {

void RegisterOlderRealEstateReports() {
  VELMORA_CLASSES_IMMOBILIER_ANCIEN(VELMORA_ENREGISTRE_CLASSE)
}

}  // namespace velmora
