// The partial-withdrawal study fed by periodic premiums ("IMPPPRP").
#pragma once

#include "reports/current/products/partial_withdrawals_variants.h"

namespace velmora {

class Timp_RetPartPP_V2 : public RapportRetraitsPartiels {
 public:
  Timp_RetPartPP_V2(const std::string& codeDocument, const std::string& cleDossier,
                    const std::string& codeClient, std::vector<std::string>* signets,
                    RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);
};

}  // namespace velmora
