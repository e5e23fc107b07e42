// The whole-life study with a single premium ("IMPPUVE"): with or without
// the tariff line and cost column, by the study's tariff flag.
#pragma once

#include "reports/current/products/whole_life_variants.h"

namespace velmora {

class Timp_SimVieEntPU_V2 : public RapportVieEntiere {
 public:
  Timp_SimVieEntPU_V2(const std::string& codeDocument, const std::string& cleDossier,
                      const std::string& codeClient, std::vector<std::string>* signets,
                      RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  void ImprimeEvolution() { ImprimeChapitreVieEntiere(ChapitreVieEntiere::PUEvolution); }
  void ImprimeEvolutionTarif() { ImprimeChapitreVieEntiere(ChapitreVieEntiere::PUTarif); }
  // The chapter the study's tariff flag chooses.
  void ImprimeEvolutionCompte();
};

}  // namespace velmora
