// The whole-life study whose single premium pays its own death cover
// ("IMPPUVU"): one chapter, always with the tariff line and the cost.
#pragma once

#include "reports/current/products/whole_life_variants.h"

namespace velmora {

class Timp_SimVieEntPPAuto_V2 : public RapportVieEntiere {
 public:
  Timp_SimVieEntPPAuto_V2(const std::string& codeDocument, const std::string& cleDossier,
                          const std::string& codeClient, std::vector<std::string>* signets,
                          RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  void ImprimeEvolutionCompte() { ImprimeChapitreVieEntiere(ChapitreVieEntiere::AutoCompte); }
};

}  // namespace velmora
