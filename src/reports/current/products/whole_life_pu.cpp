#include "reports/current/products/whole_life_pu.h"

#include "foundation/print_jobs/rows/products_rows.h"
#include "foundation/text/conversions.h"
#include "wizard/report_class_list.h"

namespace velmora {

Timp_SimVieEntPU_V2::Timp_SimVieEntPU_V2(const std::string& codeDocument,
                                         const std::string& cleDossier,
                                         const std::string& codeClient,
                                         std::vector<std::string>* signets, RichTextBlock* rich,
                                         Trtf_parseur* rtf, ReportCanvas* canevas)
    : RapportVieEntiere(classe::Timp_SimVieEntPU_V2, codeDocument, cleDossier, codeClient, signets,
                        rich, rtf, canevas) {}

void Timp_SimVieEntPU_V2::ImprimeEvolutionCompte() {
  ImprimeChapitreVieEntiere(ChapitreVieEntierePU(CleInterfa));
}

}  // namespace velmora
