#include "reports/current/wealth_review/register.h"

#include "reports/current/wealth_review/assets_report.h"
#include "reports/current/wealth_review/documents_report.h"
#include "reports/current/wealth_review/flows_report.h"
#include "reports/current/wealth_review/income_tax_report.h"
#include "reports/current/wealth_review/ifi_report.h"
#include "reports/current/wealth_review/ifi_simulation_report.h"
#include "reports/current/wealth_review/general_information_report.h"
#include "reports/current/wealth_review/evolution_okw_report.h"
#include "reports/current/wealth_review/evolution_report.h"
#include "reports/current/wealth_review/notes_report.h"
#include "reports/current/wealth_review/projection_report.h"
#include "reports/current/wealth_review/succession_report.h"
#include "reports/current/wealth_review/yield_report.h"
#include "reports/current/wealth_review/second_death_report.h"
#include "wizard/report_class_list.h"
#include "wizard/report_classes.h"

namespace velmora {

void RegisterWealthReviewReports() {
  VELMORA_CLASSES_BILAN(VELMORA_ENREGISTRE_CLASSE)
}

}  // namespace velmora
