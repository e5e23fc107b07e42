// The life-insurance studies held to their term and paid out in capital,
// fed by periodic premiums or one single premium: the study's parameters and
// the account year by year. The chapter is written once; each twin chooses
// its column of the table of differences, and the older twins their layout.
#pragma once

#include <string>
#include <vector>

#include "reports/current/products/product_report_frame.h"

namespace velmora {

struct VarianteSortieCapital;

// The one chapter, drawn on either layout's report.
void ImprimeEvolutionSortieCapital(LayoutReport& rapport, bool primeUnique, bool ancienne);

class RapportSortieCapital : public RapportProduit {
 public:
  RapportSortieCapital(bool primeUnique, const std::string& codeDocument,
                       const std::string& cleDossier, const std::string& codeClient,
                       std::vector<std::string>* signets, RichTextBlock* rich, Trtf_parseur* rtf,
                       ReportCanvas* canevas);

  void ImprimeEvolutionCompte();

 private:
  const VarianteSortieCapital& v_;
};

}  // namespace velmora
