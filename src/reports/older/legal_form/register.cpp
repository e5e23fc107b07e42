#include "reports/older/legal_form/register.h"

#include <memory>

#include "reports/older/legal_form/older_legal_form_frame.h"
#include "wizard/report_classes.h"

namespace velmora {

void RegisterOlderLegalFormReports() {
  EnregistreLignesTransformationAnciennes();
  // Each class runs its description, sharing its current twin's plan and so
  // its chapter bodies.
  for (const DescriptionTransformation& d : DescriptionsTransformationAnciennes())
    EnregistreClasseImpression(d.classe, [&d](const ArgumentsDocument& a) {
      return std::unique_ptr<Timp_rtf_document>(new RapportTransformationAncien(
          d, a.codeDocument, a.cleDossier, a.codeClient, a.signets, a.rich, a.rtf, a.canevas));
    });
}

}  // namespace velmora
