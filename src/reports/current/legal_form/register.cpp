#include "reports/current/legal_form/register.h"

#include "reports/current/legal_form/bic_contribution_report.h"
#include "reports/current/legal_form/bic_sale_report.h"
#include "reports/current/legal_form/contribution_study_report.h"
#include "reports/current/legal_form/sale_study_report.h"
#include "reports/current/legal_form/dismemberment_report.h"
#include "reports/current/legal_form/synthesis_reports.h"
#include "wizard/report_classes.h"

namespace velmora {

void RegisterLegalFormReports() {
  // A class joins the table once one of its chapters is drawn: until then
  // the wizard says the class is missing rather than printing a cover and a
  // bare divider.
  EnregistreClasse<Timp_Sel_V2>("Timp_Sel_V2");
  EnregistreClasse<Timp_Sel2_V2>("Timp_Sel2_V2");
  EnregistreClasse<Timp_Bic_V2>("Timp_Bic_V2");
  EnregistreClasse<Timp_BicV_V2>("Timp_BicV_V2");
  EnregistreClasse<Timp_Sel3_V2>("Timp_Sel3_V2");
  EnregistreClasse<Timp_BicS_V2>("Timp_BicS_V2");
  EnregistreClasse<Timp_SelDemembr_V2>("Timp_SelDemembr_V2");
}

}  // namespace velmora
