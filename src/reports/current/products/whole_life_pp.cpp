#include "reports/current/products/whole_life_pp.h"

#include "foundation/print_jobs/rows/products_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "wizard/report_class_list.h"

namespace velmora {

Timp_SimVieEntPP_V2::Timp_SimVieEntPP_V2(const std::string& codeDocument,
                                         const std::string& cleDossier,
                                         const std::string& codeClient,
                                         std::vector<std::string>* signets, RichTextBlock* rich,
                                         Trtf_parseur* rtf, ReportCanvas* canevas)
    : RapportVieEntiere(classe::Timp_SimVieEntPP_V2, codeDocument, cleDossier, codeClient, signets,
                        rich, rtf, canevas) {}

ChapitreVieEntiere Timp_SimVieEntPP_V2::ChapitreChoisi() const {
  return ChapitreVieEntierePP(CleInterfa);
}

}  // namespace velmora
