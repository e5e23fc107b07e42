#include "reports/current/products/capital_exit_pu.h"

namespace velmora {

Timp_SortCapPU_V2::Timp_SortCapPU_V2(const std::string& codeDocument,
                                     const std::string& cleDossier, const std::string& codeClient,
                                     std::vector<std::string>* signets, RichTextBlock* rich,
                                     Trtf_parseur* rtf, ReportCanvas* canevas)
    : RapportSortieCapital(true, codeDocument, cleDossier, codeClient, signets, rich, rtf,
                           canevas) {}

}  // namespace velmora
