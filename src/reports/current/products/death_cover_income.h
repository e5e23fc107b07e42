// The death capital funding a temporary income ("IMPREVTMP"): the capital to
// guarantee, then the income drawn in current and in constant money.
#pragma once

#include "reports/current/products/death_cover_variants.h"

namespace velmora {

class Timp_SimKDCRevAut_V2 : public RapportCapitalDeces {
 public:
  Timp_SimKDCRevAut_V2(const std::string& codeDocument, const std::string& cleDossier,
                       const std::string& codeClient, std::vector<std::string>* signets,
                       RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  void ImprimeCapitauxGarantir() { ImprimeCapitaux(); }
  void ImprimeRevenusCourants() { ImprimeRevenus(false); }
  void ImprimeRevenusConstants() { ImprimeRevenus(true); }
};

}  // namespace velmora
