#include "reports/current/business/register.h"

#include "reports/current/business/deferred_payment_report.h"
#include "reports/current/business/holding_subsidiary_report.h"
#include "reports/current/business/sale_report.h"
#include "reports/current/business/sale_synthesis_report.h"
#include "reports/current/business/sole_proprietorship_report.h"
#include "reports/current/business/sole_proprietorship_takeover_report.h"
#include "reports/current/business/takeover_family_report.h"
#include "reports/current/business/takeover_persons_report.h"
#include "wizard/report_classes.h"

namespace velmora {

void RegisterBusinessReports() {
  // The classes whose chapters are drawn; the others of the family stay
  // unregistered, so the wizard says so rather than printing a bare divider.
  EnregistreClasse<Timp_PayDiffere_V2>("Timp_PayDiffere_V2");
  EnregistreClasse<Timp_SimCess_V2>("Timp_SimCess_V2");
  EnregistreClasse<Timp_SimCesF_V2>("Timp_SimCesF_V2");
  EnregistreClasse<Timp_SimCesP_V2>("Timp_SimCesP_V2");
  EnregistreClasse<Timp_SimCessEI_V2>("Timp_SimCessEI_V2");
  EnregistreClasse<TImp_Synth_SimCess_V2>("TImp_Synth_SimCess_V2");
  EnregistreClasse<Timp_ReprPP_V2>("Timp_ReprPP_V2");
  EnregistreClasse<Timp_ReprFam_V2>("Timp_ReprFam_V2");
  EnregistreClasse<Timp_ReprH1_V2>("Timp_ReprH1_V2");
  EnregistreClasse<Timp_ReprH2_V2>("Timp_ReprH2_V2");
  EnregistreClasse<Timp_ReprEI_V2>("Timp_ReprEI_V2");
}

}  // namespace velmora
