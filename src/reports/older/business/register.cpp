#include "reports/older/business/register.h"

#include "reports/older/business/business_frame.h"

namespace velmora {

void RegisterOlderBusinessReports() {
  EnregistreLignesAffairesAnciennes();
  // A class joins the wizard's table once its chapters are drawn, as the
  // other older families' do; until then the current twin prints the study.
}

}  // namespace velmora
