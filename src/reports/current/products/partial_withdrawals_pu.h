// The partial-withdrawal study of a single premium ("IMPPURP").
#pragma once

#include "reports/current/products/partial_withdrawals_variants.h"

namespace velmora {

class Timp_RetPartPU_V2 : public RapportRetraitsPartiels {
 public:
  Timp_RetPartPU_V2(const std::string& codeDocument, const std::string& cleDossier,
                    const std::string& codeClient, std::vector<std::string>* signets,
                    RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);
};

}  // namespace velmora
