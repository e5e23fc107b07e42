// The statement of needs of the wealth review ("IMPPRECO"): for the client
// and, in a couple, the partner, the amounts wished for retirement,
// provident cover and succession duties, what remains to guarantee and its
// cost, showing only the headings where something is missing.
#pragma once

#include <string>

#include "reports/common/retirement_variants.h"
#include "reports/current/products/product_report_frame.h"

namespace velmora {

// The statement of one person's needs, drawn on a report of either layout
// with that layout's row.
class ChapitresBesoins {
 public:
  ChapitresBesoins(LayoutReport& rapport, const VarianteBesoins& variante)
      : r_(rapport), v_(variante) {}

  // The person's CLIENT code: its 9th character ("1" or "2") chooses the
  // rows; `numero` the outline entry's last part.
  void ImprimeEtatBesoins(const std::string& codePersonne, int numero);

 private:
  LayoutReport& r_;
  const VarianteBesoins& v_;
};

class Timp_preco_V2 : public RapportProduit {
 public:
  Timp_preco_V2(const std::string& codeDocument, const std::string& cleDossier,
                const std::string& codeClient, std::vector<std::string>* signets,
                RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  // Each person's chapter, numbered by the driver.
  void ImprimeEtatBesoinsClient();
  void ImprimeEtatBesoinsConjoint();

  ChapitresBesoins Chapitres{*this, kBesoinsActuels};
};

}  // namespace velmora
