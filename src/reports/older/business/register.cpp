/*
 * Registers the older sale and takeover reports in two steps: the rows for the older base's
 * tables, then the classes themselves. The class list is a macro that takes the registering macro
 * as its argument, so a class is added to that list and not to the function.
 */
#include "reports/older/business/register.h"

#include "reports/older/business/business_frame.h"
#include "reports/older/business/share_sale_report.h"
#include "reports/older/business/sole_proprietorship_sale_report.h"
#include "reports/older/business/takeover_persons_report.h"
#include "reports/older/business/takeover_family_report.h"
#include "reports/older/business/takeover_sole_proprietorship.h"
#include "wizard/report_class_list.h"
#include "wizard/report_classes.h"
#include "reports/older/business/property_sale_report.h"
#include "reports/older/business/share_sale_synthesis_report.h"
#include "reports/older/business/takeover_holding_integration.h"
#include "reports/older/business/takeover_holding_parent.h"

namespace velmora {

void RegisterOlderBusinessReports() {
  EnregistreLignesAffairesAnciennes();
  VELMORA_CLASSES_AFFAIRES_ANCIENNES(VELMORA_ENREGISTRE_CLASSE)
}

}  // namespace velmora
