#include "reports/current/legal_form/register.h"

#include <memory>

#include "reports/current/legal_form/legal_form_frame.h"
#include "wizard/report_classes.h"

namespace velmora {

void RegisterLegalFormReports() {
  // A class is its description: the table's row names it, its print code
  // and its plan, whose lines name their chapter bodies.
  for (const DescriptionTransformation& d : DescriptionsTransformation())
    EnregistreClasseImpression(d.classe, [&d](const ArgumentsDocument& a) {
      return std::unique_ptr<Timp_rtf_document>(new RapportTransformation(
          d, a.codeDocument, a.cleDossier, a.codeClient, a.signets, a.rich, a.rtf, a.canevas));
    });
}

}  // namespace velmora
