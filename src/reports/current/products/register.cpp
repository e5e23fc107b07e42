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
  // The classes whose chapters are drawn; the others of the family stay
  // unregistered, so the wizard says so rather than printing a bare divider.
  EnregistreClasse<Timp_FiscaRetraitPU_V2>("Timp_FiscaRetraitPU_V2");
  EnregistreClasse<Timp_RetPartPP_V2>("Timp_RetPartPP_V2");
  EnregistreClasse<Timp_RetPartPU_V2>("Timp_RetPartPU_V2");
  EnregistreClasse<Timp_RenViagPP_V2>("Timp_RenViagPP_V2");
  EnregistreClasse<Timp_RenViagPU_V2>("Timp_RenViagPU_V2");
  // Retirement plans and capital exits.
  EnregistreClasse<Timp_SimMad_V2>("Timp_SimMad_V2");
  EnregistreClasse<Timp_SortCapPP_V2>("Timp_SortCapPP_V2");
  EnregistreClasse<Timp_SortCapPU_V2>("Timp_SortCapPU_V2");
  EnregistreClasse<Timp_SimPERP_V2>("Timp_SimPERP_V2");
  EnregistreClasse<Timp_SimNewPER_V2>("Timp_SimNewPER_V2");
  // The wealth review's retirement, provident and needs chapters, and the
  // provident projection.
  EnregistreClasse<Timp_pupp_V2>("Timp_pupp_V2");
  EnregistreClasse<Timp_prevo_V2>("Timp_prevo_V2");
  EnregistreClasse<Timp_preco_V2>("Timp_preco_V2");
  EnregistreClasse<Timp_retraite_V2>("Timp_retraite_V2");
  EnregistreClasse<Timp_ProjEvolPrev_V2>("Timp_ProjEvolPrev_V2");
  // Free payments, whole life, death cover and the savings study.
  EnregistreClasse<Timp_VerRetLib_V2>("Timp_VerRetLib_V2");
  EnregistreClasse<Timp_VerLibRtViag_V2>("Timp_VerLibRtViag_V2");
  EnregistreClasse<Timp_SimVieEntPP_V2>("Timp_SimVieEntPP_V2");
  EnregistreClasse<Timp_SimVieEntPU_V2>("Timp_SimVieEntPU_V2");
  EnregistreClasse<Timp_SimVieEntPPAuto_V2>("Timp_SimVieEntPPAuto_V2");
  EnregistreClasse<Timp_SimTempDec_V2>("Timp_SimTempDec_V2");
  EnregistreClasse<Timp_SimKDCRevAut_V2>("Timp_SimKDCRevAut_V2");
  EnregistreClasse<Timp_SimKDCViag_V2>("Timp_SimKDCViag_V2");
  EnregistreClasse<Timp_AssVieN>("Timp_AssVieN");
}

}  // namespace velmora
