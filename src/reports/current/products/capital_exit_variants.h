// The life-insurance studies held to their term and paid out in capital,
// fed by periodic premiums or one single premium: the study's parameters and
// the account year by year. The chapter is written once; each twin chooses
// its column of the table of differences.
#pragma once

#include <string>
#include <vector>

#include "reports/current/products/product_report_frame.h"

namespace velmora {

struct VarianteSortieCapital;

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
