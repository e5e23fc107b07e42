// The deferred and split payment of donation duties ("IMPPDIFF"): the
// donation's parameters and the instalment schedule the deferred-payment
// window worked out.
#pragma once

#include <string>
#include <vector>

#include "reports/current/business/business_frame.h"

namespace velmora {

// The older layout reads a donation row before the option row and draws the
// edition's band rows in the Talmo edition only.
enum class DispositionPaiementDiffere { Actuelle, Ancienne };

// The schedule chapter, drawn on either layout's report.
void ImprimeEcheancierPaiementDiffere(LayoutReport& rapport, DispositionPaiementDiffere disposition);

class Timp_PayDiffere_V2 : public RapportAffaires {
 public:
  Timp_PayDiffere_V2(const std::string& codeDocument, const std::string& cleDossier,
                     const std::string& codeClient, std::vector<std::string>* signets,
                     RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  void ImprimeEtude(const std::string& flags) override;
  void ImprimeEcheancier();
};

}  // namespace velmora
