#include "reports/current/products/death_cover_annuity.h"

namespace velmora {

Timp_SimKDCViag_V2::Timp_SimKDCViag_V2(const std::string& codeDocument,
                                       const std::string& cleDossier, const std::string& codeClient,
                                       std::vector<std::string>* signets, RichTextBlock* rich,
                                       Trtf_parseur* rtf, ReportCanvas* canevas)
    : RapportCapitalDeces(EtudeCapitalDeces::RenteViagere, codeDocument, cleDossier, codeClient,
                          signets, rich, rtf, canevas) {}

}  // namespace velmora
