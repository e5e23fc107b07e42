#include "reports/current/tax_projection/register.h"

#include "reports/current/tax_projection/building_exit_report.h"
#include "reports/current/tax_projection/projection_study_reports.h"
#include "reports/current/tax_projection/sci_report.h"
#include "reports/current/tax_projection/sci_comparison_report.h"
#include "reports/current/tax_projection/sci_synthesis_report.h"
#include "reports/current/tax_projection/tax_ceiling_report.h"
#include "reports/current/tax_projection/tax_shield_report.h"
#include "reports/current/tax_projection/tax_synthesis_report.h"
#include "reports/current/tax_projection/wealth_projection_report.h"
#include "wizard/report_classes.h"

namespace velmora {

void RegisterTaxProjectionReports() {
  EnregistreClasse<Timp_SIMUBF_V2>("Timp_SIMUBF_V2");
  EnregistreClasse<Timp_SynthFisc_V2>("Timp_SynthFisc_V2");
  EnregistreClasse<Timp_pnf_V2>("Timp_pnf_V2");
  EnregistreClasse<TIMP_SIMMIS_V2>("TIMP_SIMMIS_V2");
  EnregistreClasse<Timp_Proj_V2>("Timp_Proj_V2");
  EnregistreClasse<Timp_Budj_V2>("Timp_Budj_V2");
  EnregistreClasse<Timp_SimAcquisSCI_V2>("Timp_SimAcquisSCI_V2");
  EnregistreClasse<Timp_Projection_V2>("Timp_Projection_V2");
  EnregistreClasse<TImp_Synth_SimSCI_V2>("TImp_Synth_SimSCI_V2");
  EnregistreClasse<TImp_Comp_SimSCI_V2>("TImp_Comp_SimSCI_V2");
}

}  // namespace velmora
