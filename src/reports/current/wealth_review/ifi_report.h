// The IFI report ("IMPISF"): the real-estate wealth tax asset by asset, the
// scale and the computation to the amount due; and, from the dossier's IFI
// analysis record, the tax with the exempt business assets or the assets now
// outside the base added.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "reports/current/wealth_review/review_frame.h"
#include "reports/current/wealth_review/tax_reports.h"

namespace velmora {

class Timp_isf_V2 : public WealthReviewReport {
 public:
  using WealthReviewReport::WealthReviewReport;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeDetail();
  void ImprimeAnalyseImpot();

  // The dossier's "ANAISFAN" record for the whole report (zeros without one).
  RSimAnalyseISF ZoneAnalyseISF{};

  // Some exempt business assets, or an asset now outside the base.
  bool AnalyseDisponible() const;
};

struct VarianteIfi;

// The chapters both layouts share, each drawn with its layout's row; the
// analysis from the dossier's "ANAISFAN" record `z`.
void CorpsDetailIfi(LayoutReport& r, const VarianteIfi& v);
void CorpsAnalyseIfi(LayoutReport& r, const VarianteIfi& v, const RSimAnalyseISF& z);
// The current dossier's "ANAISFAN" record, zeros without one.
void LitAnalyseIfi(RSimAnalyseISF& z);
// Some exempt business assets, or an asset now outside the base.
bool AnalyseIfiDisponible(const RSimAnalyseISF& z);
// The driver's two chapter lines: the detail, and the analysis unless field 4
// is "N", listed and printed only when the record holds something.
std::vector<ChapitreRapport> ChapitresIfi(const VarianteIfi& v, bool disponible,
                                          std::function<void()> detail,
                                          std::function<void()> analyse);
// The divider's outline title is added when field 2 or 3 is "O" or field 4
// is not "N".
bool DiviseurIfi(const LayoutReport::Drapeaux& d);

// The cap paragraph of the IFI computation.
extern const char* const kParagraphePlafonnementIfi;

}  // namespace velmora
