// The takeover through a holding under the parent-subsidiary regime
// ("IMPSIMH2"): the holding lives on the target's dividends and repays a
// single bank loan.
#pragma once

#include "reports/current/business/holding_integration_report.h"

namespace velmora {

class Timp_ReprH2_V2 : public RapportHolding {
 public:
  Timp_ReprH2_V2(const std::string& codeDocument, const std::string& cleDossier,
                 const std::string& codeClient, std::vector<std::string>* signets,
                 RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  void ImprimeEtude(const std::string& flags) override;
  void ImprimeCompteResultat() { Corps().ImprimeCompteResultatMereFille(); }
  void ImprimeTresorerieHolding() { Corps().ImprimeTresorerieHolding(); }
};

}  // namespace velmora
