// The retirement income top-up study ("IMPPUPP"): the simulation's bases and
// the investment options that reach the income wished, with their first
// contribution and total cost.
#pragma once

#include <string>

#include "reports/common/retirement_variants.h"
#include "reports/current/products/product_report_frame.h"

namespace velmora {

// The study's chapter, drawn on a report of either layout with that
// layout's row.
class ChapitresComplement {
 public:
  ChapitresComplement(LayoutReport& rapport, const VarianteComplement& variante)
      : r_(rapport), v_(variante) {}

  void ImprimeComplementRevenu();
  // Whether the household wishes an income to top its pension up: without
  // a wish the chapter has nothing to propose and is left out.
  bool RevenuSouhaite() const;

 private:
  LayoutReport& r_;
  const VarianteComplement& v_;
};

class Timp_pupp_V2 : public RapportProduit {
 public:
  Timp_pupp_V2(const std::string& codeDocument, const std::string& cleDossier,
               const std::string& codeClient, std::vector<std::string>* signets,
               RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  void ImprimeComplementRevenu() { Chapitres.ImprimeComplementRevenu(); }
  void ImprimeChapitres(const std::string& flags) override;

  ChapitresComplement Chapitres{*this, kComplementActuel};
};

// The annuity's technical rate from the code of the study's row ("4" gives
// 1.5); an unknown code gives "0". The row holds the code in the current
// numbering (an older study's code is converted when it is loaded), so both
// layouts print the rate the annuity was computed with.
std::string TauxTechniqueComplement(const std::string& code);

}  // namespace velmora
