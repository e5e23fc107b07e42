#include "reports/current/products/life_annuity_pu.h"

namespace velmora {

Timp_RenViagPU_V2::Timp_RenViagPU_V2(const std::string& codeDocument,
                                     const std::string& cleDossier, const std::string& codeClient,
                                     std::vector<std::string>* signets, RichTextBlock* rich,
                                     Trtf_parseur* rtf, ReportCanvas* canevas)
    : RapportRenteViagere(true, codeDocument, cleDossier, codeClient, signets, rich, rtf,
                          canevas) {}

}  // namespace velmora
