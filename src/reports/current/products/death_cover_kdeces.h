// A temporary death cover priced from an insurer's tariff ("IMPKDECES").
#pragma once

#include "reports/current/products/death_cover_variants.h"

namespace velmora {

class Timp_SimTempDec_V2 : public RapportCapitalDeces {
 public:
  Timp_SimTempDec_V2(const std::string& codeDocument, const std::string& cleDossier,
                     const std::string& codeClient, std::vector<std::string>* signets,
                     RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  void ImprimeParametres() { ImprimeCapitaux(); }
};

}  // namespace velmora
