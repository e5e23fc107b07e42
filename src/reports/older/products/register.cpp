#include "reports/older/products/register.h"

#include "reports/older/products/asset_budget_projection_report.h"
#include "reports/older/products/capital_exit.h"
#include "reports/older/products/free_payments_annuity_report.h"
#include "reports/older/products/free_payments_report.h"
#include "reports/older/products/life_annuity.h"
#include "reports/older/products/older_product_descriptions.h"
#include "reports/older/products/partial_surrender_tax_report.h"
#include "reports/older/products/partial_withdrawals.h"
#include "reports/older/products/provident_projection_report.h"
#include "reports/older/products/whole_life_pp.h"
#include "reports/older/products/whole_life_pu.h"
#include "reports/older/products/whole_life_self_financed.h"
#include "reports/older/products/madelin_report.h"
#include "reports/older/products/perp_report.h"
#include "wizard/report_class_list.h"
#include "wizard/report_classes.h"

namespace velmora {

void RegisterOlderProductReports() {
  EnregistreLignesProduitsAnciennes();
  VELMORA_CLASSES_PRODUITS_ANCIENS(VELMORA_ENREGISTRE_CLASSE)
}

}  // namespace velmora
