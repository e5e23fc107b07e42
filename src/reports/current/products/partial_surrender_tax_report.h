// The taxation of a single-premium contract's partial surrenders
// ("IMPRACH"): the account year by year, the tax of each withdrawal, and the
// recapitulation with the split of the gain.
#pragma once

#include <string>

#include "reports/current/products/product_report_frame.h"

namespace velmora {

class Timp_FiscaRetraitPU_V2 : public RapportProduit {
 public:
  Timp_FiscaRetraitPU_V2(const std::string& codeDocument, const std::string& cleDossier,
                         const std::string& codeClient, std::vector<std::string>* signets,
                         RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  void ImprimeEvolutionCompte();
  void ImprimeImpositionRetraits();
  void ImprimeImpositionRetraitsSuite();
};

// The chapters, drawn on either layout's report (the contract's RACHPART
// record made current by the driver).
void ImprimeEvolutionCompteRachats(LayoutReport& rapport, bool ancienne);
void ImprimeImpositionRetraitsRachats(LayoutReport& rapport, bool ancienne);
void ImprimeImpositionRetraitsSuiteRachats(LayoutReport& rapport);

// The yield sentence of the account chapter: the gross yield and, for a
// contract in euros, the yield net of the given levy rates.
std::string PhraseRendementRachat(double rendement, bool uniteCompte, double csg, double crds,
                                  double solidarite);

}  // namespace velmora
