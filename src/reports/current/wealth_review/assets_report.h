// The assets report ("LE PATRIMOINE", print code "IMPPAT"): the client's
// assets by family with each holder's share,
// the liabilities and the off-balance items.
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
};

}  // namespace velmora
