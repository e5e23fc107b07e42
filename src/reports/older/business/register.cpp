#include "reports/older/business/register.h"

#include "reports/older/business/business_frame.h"
#include "reports/older/business/share_sale_report.h"
#include "reports/older/business/sole_proprietorship_sale_report.h"
#include "reports/older/business/takeover_persons_report.h"
#include "reports/older/business/takeover_family_report.h"
#include "reports/older/business/takeover_sole_proprietorship.h"
#include "wizard/report_classes.h"
#include "reports/older/business/property_sale_report.h"
#include "reports/older/business/share_sale_synthesis_report.h"
#include "reports/older/business/takeover_holding_integration.h"
#include "reports/older/business/takeover_holding_parent.h"

namespace velmora {

void RegisterOlderBusinessReports() {
  EnregistreLignesAffairesAnciennes();
  // A class joins the wizard's table once its chapters are drawn, as the
  // other older families' do; until then the current twin prints the study.
  EnregistreClasse<Timp_SimCess>("Timp_SimCess");
  EnregistreClasse<Timp_SimCesF>("Timp_SimCesF");
  EnregistreClasse<Timp_SimCesP>("Timp_SimCesP");
  EnregistreClasse<Timp_SimCessEI>("Timp_SimCessEI");
  EnregistreClasse<Timp_SimCessImmo>("Timp_SimCessImmo");
  EnregistreClasse<TImp_Synth_SimCess>("TImp_Synth_SimCess");
  EnregistreClasse<Timp_ReprPP>("Timp_ReprPP");
  EnregistreClasse<Timp_ReprFam>("Timp_ReprFam");
  EnregistreClasse<Timp_ReprEI>("Timp_ReprEI");
  EnregistreClasse<Timp_ReprH1>("Timp_ReprH1");
  EnregistreClasse<Timp_ReprH2>("Timp_ReprH2");
}

}  // namespace velmora
