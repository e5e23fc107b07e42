// The assets report ("LE PATRIMOINE", print code "IMPPAT"): the client's
// assets by family with each holder's share,
// the liabilities, the off-balance items, the breakdown between the holders
// and the synthesis with its charts.
#pragma once

#include <string>

#include "reports/current/wealth_review/review_frame.h"

namespace velmora {

class Timp_actif_V2 : public WealthReviewReport {
 public:
  using WealthReviewReport::WealthReviewReport;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeCompositionActif();
  void ImprimeCompositionPassif();
  void ImprimeHorsBilan();
  void ImprimeRepartition();
  void ImprimeSynthese();

 private:
  // An empty line, the chart's title, empty lines around the style change.
  void TitreGraphe(Tsimpression& s, const std::string& titre);
};

}  // namespace velmora
