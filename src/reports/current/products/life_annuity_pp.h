// The life-annuity study fed by periodic premiums ("IMPPPRV").
#pragma once

#include "reports/current/products/life_annuity_variants.h"

namespace velmora {

class Timp_RenViagPP_V2 : public RapportRenteViagere {
 public:
  Timp_RenViagPP_V2(const std::string& codeDocument, const std::string& cleDossier,
                    const std::string& codeClient, std::vector<std::string>* signets,
                    RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);
};

}  // namespace velmora
