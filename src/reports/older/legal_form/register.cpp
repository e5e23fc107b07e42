#include "reports/older/legal_form/register.h"

#include "reports/older/legal_form/older_legal_form_frame.h"

namespace velmora {

void RegisterOlderLegalFormReports() {
  EnregistreLignesTransformationAnciennes();
  // A class joins the wizard's table once one of its chapters is drawn, as
  // its current twin does; none is drawn yet.
}

}  // namespace velmora
