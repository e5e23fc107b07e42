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
#include "wizard/report_classes.h"

namespace velmora {

void RegisterOlderWealthReviewReports() {
  EnregistreClasse<Timp_actif>("Timp_actif");
  EnregistreClasse<Timp_rend>("Timp_rend");
  EnregistreClasse<Timp_flux>("Timp_flux");
  EnregistreClasse<Timp_gene>("Timp_gene");
  EnregistreClasse<Timp_bilan_ir>("Timp_bilan_ir");
  EnregistreClasse<Timp_simisf>("Timp_simisf");
  EnregistreClasse<Timp_isf>("Timp_isf");
  EnregistreClasse<Timp_pnf>("Timp_pnf");
  EnregistreClasse<Timp_succ>("Timp_succ");
  EnregistreClasse<Timp_succ1>("Timp_succ1");
  EnregistreClasse<Timp_retraite>("Timp_retraite");
  EnregistreClasse<Timp_prevo>("Timp_prevo");
  EnregistreClasse<Timp_preco>("Timp_preco");
  EnregistreClasse<Timp_pupp>("Timp_pupp");
  EnregistreClasse<Timp_evol1>("Timp_evol1");
  EnregistreClasse<TImp_EvolOKW>("TImp_EvolOKW");
}

}  // namespace velmora
