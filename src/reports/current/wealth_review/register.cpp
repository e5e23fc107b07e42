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
#include "wizard/report_classes.h"

namespace velmora {

void RegisterWealthReviewReports() {
  EnregistreClasse<Timp_Notes_V2>("Timp_Notes_V2");
  EnregistreClasse<TImp_DocAPreparer_V2>("TImp_DocAPreparer_V2");
  EnregistreClasse<Timp_actif_V2>("Timp_actif_V2");
  EnregistreClasse<Timp_rend_V2>("Timp_rend_V2");
  EnregistreClasse<Timp_succ_V2>("Timp_succ_V2");
  EnregistreClasse<Timp_bilan_ir_V2>("Timp_bilan_ir_V2");
  EnregistreClasse<Timp_isf_V2>("Timp_isf_V2");
  EnregistreClasse<Timp_simisf_V2>("Timp_simisf_V2");
  EnregistreClasse<Timp_flux_V2>("Timp_flux_V2");
  EnregistreClasse<Timp_ProjBienBudg_V2>("Timp_ProjBienBudg_V2");
  EnregistreClasse<Timp_gene_V2>("Timp_gene_V2");
  EnregistreClasse<Timp_evol1_V2>("Timp_evol1_V2");
  EnregistreClasse<TImp_EvolOKW_V2>("TImp_EvolOKW_V2");
  EnregistreClasse<Timp_succ1_V2>("Timp_succ1_V2");
}

}  // namespace velmora
