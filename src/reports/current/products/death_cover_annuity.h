// The death capital funding a life annuity ("IMPREVIAG"): the capital to
// guarantee, then the annuity year by year.
#pragma once

#include "reports/current/products/death_cover_variants.h"

namespace velmora {

class Timp_SimKDCViag_V2 : public RapportCapitalDeces {
 public:
  Timp_SimKDCViag_V2(const std::string& codeDocument, const std::string& cleDossier,
                     const std::string& codeClient, std::vector<std::string>* signets,
                     RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  void ImprimeCapitauxGarantir() { ImprimeCapitaux(); }
  void ImprimeRentesCourants() { ImprimeRentes(); }
};

}  // namespace velmora
