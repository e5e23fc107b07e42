// The deferred and split payment of donation duties ("IMPPDIFF"): the
// donation's parameters and the instalment schedule the deferred-payment
// window worked out.
#pragma once

#include <string>
#include <vector>

#include "reports/current/business/business_frame.h"

namespace velmora {

class Timp_PayDiffere_V2 : public RapportAffaires {
 public:
  Timp_PayDiffere_V2(const std::string& codeDocument, const std::string& cleDossier,
                     const std::string& codeClient, std::vector<std::string>* signets,
                     RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  void ImprimeEtude(const std::string& flags) override;
  void ImprimeEcheancier();
};

}  // namespace velmora
