// The assets report ("LE PATRIMOINE", print code "IMPPAT"): the client's
// assets by family with each holder's share.
#pragma once

#include <string>

#include "reports/current/wealth_review/review_frame.h"

namespace velmora {

class Timp_actif_V2 : public WealthReviewReport {
 public:
  using WealthReviewReport::WealthReviewReport;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeIntercalaire(const Drapeaux& drapeaux);
  void ImprimeCompositionActif();
  void ImprimeCompositionPassif();
};

}  // namespace velmora
