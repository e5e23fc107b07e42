// The capital-exit study fed by a single premium ("IMPPUCT").
#pragma once

#include "reports/current/products/capital_exit_variants.h"

namespace velmora {

class Timp_SortCapPU_V2 : public RapportSortieCapital {
 public:
  Timp_SortCapPU_V2(const std::string& codeDocument, const std::string& cleDossier,
                    const std::string& codeClient, std::vector<std::string>* signets,
                    RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);
};

}  // namespace velmora
