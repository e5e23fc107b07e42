#include "reports/current/tax_projection/register.h"

#include "reports/current/tax_projection/building_exit_report.h"
#include "reports/current/tax_projection/projection_study_reports.h"
#include "reports/current/tax_projection/sci_report.h"
#include "reports/current/tax_projection/sci_comparison_report.h"
#include "reports/current/tax_projection/sci_synthesis_report.h"
#include "reports/current/tax_projection/tax_ceiling_report.h"
#include "reports/current/tax_projection/tax_shield_report.h"
#include "reports/current/tax_projection/tax_synthesis_report.h"
#include "reports/current/tax_projection/wealth_projection_report.h"
#include "wizard/report_class_list.h"
#include "wizard/report_classes.h"

namespace velmora {

void RegisterTaxProjectionReports() {
  VELMORA_CLASSES_PROJECTIONS(VELMORA_ENREGISTRE_CLASSE)
}

}  // namespace velmora
