/*
 * Binds the shared partial-withdrawal report to the single-premium study: the constructor's
 * leading true makes RapportRetraitsPartiels choose the single-premium description, row codes and
 * labels.
 */
#include "reports/current/products/partial_withdrawals_pu.h"

namespace velmora {

Timp_RetPartPU_V2::Timp_RetPartPU_V2(const std::string& codeDocument,
                                     const std::string& cleDossier, const std::string& codeClient,
                                     std::vector<std::string>* signets, RichTextBlock* rich,
                                     Trtf_parseur* rtf, ReportCanvas* canevas)
    : RapportRetraitsPartiels(true, codeDocument, cleDossier, codeClient, signets, rich, rtf,
                              canevas) {}

}  // namespace velmora
