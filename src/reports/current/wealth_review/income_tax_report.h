// The income-tax report ("IMPIRPP"): the summary of the household's tax (parts,
// marginal rate, a simplified tax notice) and, when the adviser grouped the
// household's form-2042 boxes, the tax each group generates with its charts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "reports/current/wealth_review/review_frame.h"

namespace velmora {

class Timp_bilan_ir_V2 : public WealthReviewReport {
 public:
  using WealthReviewReport::WealthReviewReport;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeResume();
  void ImprimeAnalyseImpot();
};

struct VarianteImpotRevenu;

// The chapters both layouts share, each drawn with its layout's row.
void CorpsResumeImpot(LayoutReport& r, const VarianteImpotRevenu& v);
void CorpsAnalyseImpot(LayoutReport& r, const VarianteImpotRevenu& v);
// The driver's two chapter lines: the summary, and the analysis for a
// household that has one stored and does not declare as kind "3".
std::vector<ChapitreRapport> ChapitresImpotRevenu(LayoutReport& r, std::function<void()> resume,
                                                  std::function<void()> analyse);
// The divider prints when field 2, 3 or 4 is "O".
bool DiviseurImpotRevenu(const LayoutReport::Drapeaux& d);

// Whether a notice label is the net tax, compared with a to z upper-cased
// only: the total to pay starts at that row.
bool EstLibelleImpotNet(const std::string& libelle);

}  // namespace velmora
