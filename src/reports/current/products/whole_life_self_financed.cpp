#include "reports/current/products/whole_life_self_financed.h"
#include "wizard/report_class_list.h"

namespace velmora {

Timp_SimVieEntPPAuto_V2::Timp_SimVieEntPPAuto_V2(const std::string& codeDocument,
                                                 const std::string& cleDossier,
                                                 const std::string& codeClient,
                                                 std::vector<std::string>* signets,
                                                 RichTextBlock* rich, Trtf_parseur* rtf,
                                                 ReportCanvas* canevas)
    : RapportVieEntiere(classe::Timp_SimVieEntPPAuto_V2, codeDocument, cleDossier, codeClient, signets,
                        rich, rtf, canevas) {}

}  // namespace velmora
