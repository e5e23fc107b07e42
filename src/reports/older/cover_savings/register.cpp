#include "reports/older/cover_savings/register.h"

#include "reports/older/cover_savings/cover_savings_descriptions.h"
#include "reports/older/cover_savings/death_cover_annuity.h"
#include "reports/older/cover_savings/death_cover_income.h"
#include "reports/older/cover_savings/death_cover_kdeces.h"
#include "reports/older/cover_savings/deferred_payment_report.h"
#include "reports/older/cover_savings/documents_report.h"
#include "reports/older/cover_savings/notes_report.h"
#include "reports/older/cover_savings/talmo_report.h"
#include "reports/older/cover_savings/tax_shield_report.h"
#include "reports/older/cover_savings/tax_synthesis_report.h"
#include "reports/older/cover_savings/projection_study_report.h"
#include "reports/older/cover_savings/wealth_projection_report.h"
#include "reports/older/cover_savings/furnished_letting_report.h"
#include "wizard/report_classes.h"
#include "reports/older/cover_savings/sci_comparison_report.h"
#include "reports/older/cover_savings/building_exit_report.h"
#include "reports/older/cover_savings/sci_synthesis_report.h"
#include "reports/older/cover_savings/sci_acquisition_report.h"
#include "reports/older/cover_savings/dismemberment_report.h"

namespace velmora {

void RegisterCoverSavingsReports() {
  EnregistreLignesCouvertureEpargne();
  EnregistreClasse<Timp_SimTempDec>("Timp_SimTempDec");
  EnregistreClasse<Timp_SimKDCRevAut>("Timp_SimKDCRevAut");
  EnregistreClasse<Timp_SimKDCViag>("Timp_SimKDCViag");
  EnregistreClasse<Timp_Notes>("Timp_Notes");
  EnregistreClasse<Timp_PayDiffere>("Timp_PayDiffere");
  EnregistreClasse<TImp_DocAPreparer>("TImp_DocAPreparer");
  // The wizard names this class in both layouts.
  EnregistreClasse<Timp_Talmo>("Timp_Talmo");
  EnregistreClasse<Timp_SIMUBF>("Timp_SIMUBF");
  EnregistreClasse<Timp_Proj>("Timp_Proj");
  EnregistreClasse<Timp_Budj>("Timp_Budj");
  EnregistreClasse<Timp_SynthFisc>("Timp_SynthFisc");
  EnregistreClasse<Timp_Projection>("Timp_Projection");
  EnregistreClasse<TImp_Comp_SimSCI>("TImp_Comp_SimSCI");
  EnregistreClasse<TIMP_SIMMIS>("TIMP_SIMMIS");
  EnregistreClasse<TImp_Synth_SimSCI>("TImp_Synth_SimSCI");
  EnregistreClasse<Timp_SimnBIC>("Timp_SimnBIC");
  EnregistreClasse<Timp_SimAcquisSCI>("Timp_SimAcquisSCI");
  EnregistreClasse<Timp_SelDemembr>("Timp_SelDemembr");
}

}  // namespace velmora
