// The capital-exit study fed by periodic contributions ("IMPPPCT").
#pragma once

#include "reports/current/products/capital_exit_variants.h"

namespace velmora {

class Timp_SortCapPP_V2 : public RapportSortieCapital {
 public:
  Timp_SortCapPP_V2(const std::string& codeDocument, const std::string& cleDossier,
                    const std::string& codeClient, std::vector<std::string>* signets,
                    RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);
};

}  // namespace velmora
