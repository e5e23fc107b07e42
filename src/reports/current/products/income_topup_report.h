// The retirement income top-up study ("IMPPUPP"): the simulation's bases and
// the investment options that reach the income wished, with their first
// contribution and total cost.
#pragma once

#include <string>

#include "reports/current/products/product_report_frame.h"

namespace velmora {

class Timp_pupp_V2 : public RapportProduit {
 public:
  Timp_pupp_V2(const std::string& codeDocument, const std::string& cleDossier,
               const std::string& codeClient, std::vector<std::string>* signets,
               RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  void ImprimeComplementRevenu();
};

// The annuity's technical rate as the bases print it, from the code of the
// study's row ("4" gives "1.5"); an unknown code gives "0".
std::string TauxTechniqueComplement(const std::string& code);

}  // namespace velmora
