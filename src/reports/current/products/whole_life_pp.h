// The whole-life study with periodic premiums ("IMPPPVE"): one chapter of
// four, chosen by the inflation and the tariff flag of the study.
#pragma once

#include "reports/current/products/whole_life_variants.h"

namespace velmora {

class Timp_SimVieEntPP_V2 : public RapportVieEntiere {
 public:
  Timp_SimVieEntPP_V2(const std::string& codeDocument, const std::string& cleDossier,
                      const std::string& codeClient, std::vector<std::string>* signets,
                      RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  void ImprimeEvolutionTarifConstants() {
    ImprimeChapitreVieEntiere(ChapitreVieEntiere::PPTarifConstants);
  }
  void ImprimeEvolutionConstants() { ImprimeChapitreVieEntiere(ChapitreVieEntiere::PPConstants); }
  void ImprimeEvolutionTarif() { ImprimeChapitreVieEntiere(ChapitreVieEntiere::PPTarif); }
  void ImprimeEvolution() { ImprimeChapitreVieEntiere(ChapitreVieEntiere::PPEvolution); }

  // The chapter the study's rows choose.
  ChapitreVieEntiere ChapitreChoisi() const;
  void ImprimeEvolutionCompte() { ImprimeChapitreVieEntiere(ChapitreChoisi()); }
};

}  // namespace velmora
