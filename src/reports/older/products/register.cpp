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
#include "wizard/report_classes.h"

namespace velmora {

void RegisterOlderProductReports() {
  EnregistreLignesProduitsAnciennes();
  EnregistreClasse<Timp_SimVieEntPP>("Timp_SimVieEntPP");
  EnregistreClasse<Timp_SimVieEntPU>("Timp_SimVieEntPU");
  EnregistreClasse<Timp_SimVieEntPPAuto>("Timp_SimVieEntPPAuto");
  EnregistreClasse<Timp_ProjEvolPrev>("Timp_ProjEvolPrev");
  EnregistreClasse<Timp_VerLibRtViag>("Timp_VerLibRtViag");
  EnregistreClasse<Timp_ProjBienBudg>("Timp_ProjBienBudg");
  EnregistreClasse<Timp_SortCapPP>("Timp_SortCapPP");
  EnregistreClasse<Timp_SortCapPU>("Timp_SortCapPU");
  EnregistreClasse<Timp_VerRetLib>("Timp_VerRetLib");
  EnregistreClasse<Timp_RetPartPP>("Timp_RetPartPP");
  EnregistreClasse<Timp_RetPartPU>("Timp_RetPartPU");
  EnregistreClasse<Timp_RenViagPP>("Timp_RenViagPP");
  EnregistreClasse<Timp_RenViagPU>("Timp_RenViagPU");
  EnregistreClasse<Timp_FiscaRetraitPU>("Timp_FiscaRetraitPU");
  EnregistreClasse<Timp_SimMad>("Timp_SimMad");
  EnregistreClasse<Timp_SimPERP>("Timp_SimPERP");
}

}  // namespace velmora
