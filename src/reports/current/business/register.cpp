#include "reports/current/business/register.h"

#include "reports/current/business/deferred_payment_report.h"
#include "reports/current/business/holding_subsidiary_report.h"
#include "reports/current/business/sale_report.h"
#include "reports/current/business/sale_synthesis_report.h"
#include "reports/current/business/sole_proprietorship_report.h"
#include "reports/current/business/sole_proprietorship_takeover_report.h"
#include "reports/current/business/takeover_family_report.h"
#include "reports/current/business/takeover_persons_report.h"
#include "wizard/report_class_list.h"
#include "wizard/report_classes.h"

namespace velmora {

void RegisterBusinessReports() {
  VELMORA_CLASSES_AFFAIRES(VELMORA_ENREGISTRE_CLASSE)
}

}  // namespace velmora
