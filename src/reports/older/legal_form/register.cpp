#include "reports/older/legal_form/register.h"

#include "reports/older/legal_form/older_legal_form_frame.h"
#include "reports/older/legal_form/older_legal_form_reports.h"
#include "wizard/report_classes.h"

namespace velmora {

void RegisterOlderLegalFormReports() {
  EnregistreLignesTransformationAnciennes();
  // A class joins the wizard's table once one of its chapters is drawn, as
  // its current twin does.
  EnregistreClasse<Timp_Sel>("Timp_Sel");
  EnregistreClasse<Timp_Sel2>("Timp_Sel2");
  EnregistreClasse<Timp_Bic>("Timp_Bic");
  EnregistreClasse<Timp_BicV>("Timp_BicV");
  EnregistreClasse<Timp_Sel3>("Timp_Sel3");
  EnregistreClasse<Timp_BicS>("Timp_BicS");
}

}  // namespace velmora
