// The free payments and withdrawals study ("IMPVLIB"): the account fed and
// drained year by year, with its internal rate of return.
#pragma once

#include "reports/current/products/product_report_frame.h"

namespace velmora {

class Timp_VerRetLib_V2 : public RapportProduit {
 public:
  Timp_VerRetLib_V2(const std::string& codeDocument, const std::string& cleDossier,
                    const std::string& codeClient, std::vector<std::string>* signets,
                    RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  void ImprimeVersementsRetraits();
};

// The one chapter, drawn on either layout's report.
void ImprimeVersementsRetraitsLibres(LayoutReport& rapport, bool ancienne);

}  // namespace velmora
