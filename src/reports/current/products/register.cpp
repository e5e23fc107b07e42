#include "reports/current/products/register.h"

#include "reports/current/products/life_annuity_pp.h"
#include "reports/current/products/life_annuity_pu.h"
#include "reports/current/products/partial_surrender_tax_report.h"
#include "reports/current/products/partial_withdrawals_pp.h"
#include "reports/current/products/partial_withdrawals_pu.h"
#include "reports/current/products/death_cover_annuity.h"
#include "reports/current/products/death_cover_income.h"
#include "reports/current/products/death_cover_kdeces.h"
#include "reports/current/products/free_payments_annuity_report.h"
#include "reports/current/products/free_payments_report.h"
#include "reports/current/products/savings_study_report.h"
#include "reports/current/products/whole_life_pp.h"
#include "reports/current/products/whole_life_pu.h"
#include "reports/current/products/whole_life_self_financed.h"
#include "wizard/report_class_list.h"
#include "wizard/report_classes.h"
// Retirement plans and capital exits.
#include "reports/current/products/capital_exit_pp.h"
#include "reports/current/products/capital_exit_pu.h"
#include "reports/current/products/madelin_report.h"
#include "reports/current/products/new_per_report.h"
#include "reports/current/products/perp_report.h"
#include "reports/current/products/income_topup_report.h"
#include "reports/current/products/needs_summary_report.h"
#include "reports/current/products/provident_projection_report.h"
#include "reports/current/products/provident_review_report.h"
#include "reports/current/products/retirement_report.h"

namespace velmora {

void RegisterProductReports() {
  VELMORA_CLASSES_PRODUITS(VELMORA_ENREGISTRE_CLASSE)
}

}  // namespace velmora
