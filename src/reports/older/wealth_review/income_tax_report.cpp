#include "reports/older/wealth_review/income_tax_report.h"

#include "reports/current/wealth_review/income_tax_report.h"
#include "reports/older/wealth_review/review_variants.h"

namespace velmora {

void Timp_bilan_ir::ImprimeChapitres(const std::string& flags) {
  ExecuteChapitresAnciens(LitDrapeaux(flags),
                          ChapitresImpotRevenu(*this, [this] { ImprimeResume(); },
                                               [this] { ImprimeAnalyseImpot(); }),
                          DiviseurImpotRevenu);
}

void Timp_bilan_ir::ImprimeResume() { CorpsResumeImpot(*this, kImpotRevenuAncien); }
void Timp_bilan_ir::ImprimeAnalyseImpot() { CorpsAnalyseImpot(*this, kImpotRevenuAncien); }

}  // namespace velmora
