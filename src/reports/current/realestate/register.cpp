#include "reports/current/realestate/register.h"

#include "reports/current/realestate/furnished_bic_report.h"
#include "reports/current/realestate/censi_bouvard_report.h"
#include "reports/current/realestate/loan_position_report.h"
#include "reports/current/realestate/loan_schedule_report.h"
#include "reports/current/realestate/professional_furnished_report.h"
#include "reports/current/realestate/property_gain_report.h"
#include "reports/current/realestate/property_sale_report.h"
#include "reports/current/realestate/rental_study_report.h"
#include "wizard/report_class_list.h"
#include "wizard/report_classes.h"

namespace velmora {

void RegisterRealEstateReports() {
  VELMORA_CLASSES_IMMOBILIER(VELMORA_ENREGISTRE_CLASSE)
}

}  // namespace velmora
