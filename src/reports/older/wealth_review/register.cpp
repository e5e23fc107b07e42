#include "reports/older/wealth_review/register.h"

#include "reports/older/wealth_review/assets_report.h"
#include "reports/older/wealth_review/evolution_okw_report.h"
#include "reports/older/wealth_review/evolution_report.h"
#include "reports/older/wealth_review/flows_report.h"
#include "reports/older/wealth_review/general_information_report.h"
#include "reports/older/wealth_review/ifi_report.h"
#include "reports/older/wealth_review/ifi_simulation_report.h"
#include "reports/older/wealth_review/income_tax_report.h"
#include "reports/older/wealth_review/income_supplement_report.h"
#include "reports/older/wealth_review/needs_report.h"
#include "reports/older/wealth_review/provident_report.h"
#include "reports/older/wealth_review/retirement_report.h"
#include "reports/older/wealth_review/second_death_report.h"
#include "reports/older/wealth_review/succession_report.h"
#include "reports/older/wealth_review/tax_ceiling_report.h"
#include "reports/older/wealth_review/yield_report.h"
#include "wizard/report_class_list.h"
#include "wizard/report_classes.h"

namespace velmora {

void RegisterOlderWealthReviewReports() {
  VELMORA_CLASSES_BILAN_ANCIEN(VELMORA_ENREGISTRE_CLASSE)
}

}  // namespace velmora
