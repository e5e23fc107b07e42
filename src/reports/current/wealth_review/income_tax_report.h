// The income-tax report ("IMPIRPP"): the summary of the household's tax (parts,
// marginal rate, a simplified tax notice) and, when the adviser grouped the
// household's form-2042 boxes, the tax each group generates with its charts.
#pragma once

#include <string>

#include "reports/current/wealth_review/review_frame.h"

namespace velmora {

class Timp_bilan_ir_V2 : public WealthReviewReport {
 public:
  using WealthReviewReport::WealthReviewReport;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeResume();
  void ImprimeAnalyseImpot();
};

// Whether a notice label is the net tax, compared with a to z upper-cased
// only: the total to pay starts at that row.
bool EstLibelleImpotNet(const std::string& libelle);

}  // namespace velmora
