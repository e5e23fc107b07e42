// The statement of needs of the wealth review ("IMPPRECO"): for the client
// and, in a couple, the partner, the amounts wished for retirement,
// provident cover and succession duties, what remains to guarantee and its
// cost, showing only the headings where something is missing.
#pragma once

#include <string>

#include "reports/current/products/product_report_frame.h"

namespace velmora {

class Timp_preco_V2 : public RapportProduit {
 public:
  Timp_preco_V2(const std::string& codeDocument, const std::string& cleDossier,
                const std::string& codeClient, std::vector<std::string>* signets,
                RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  // The person's CLIENT code: its 9th character ("1" or "2") chooses the rows.
  void ImprimeEtatBesoins(const std::string& codePersonne);
};

}  // namespace velmora
