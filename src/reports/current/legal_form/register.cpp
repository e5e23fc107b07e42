#include "reports/current/legal_form/register.h"


namespace velmora {

void RegisterLegalFormReports() {
  // A class joins the table once one of its chapters is drawn: until then
  // the wizard says the class is missing rather than printing a cover and a
  // bare divider. None is drawn yet.
}

}  // namespace velmora
