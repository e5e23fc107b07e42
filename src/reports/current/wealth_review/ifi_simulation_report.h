// The IFI simulation report ("IMPSIMISF"): the simulation's taxable base, the
// assets left out of it, the exempt business assets and the dependants; then
// the IFI now, with the exempt business real estate and with the real estate
// now outside the base.
#pragma once

#include <string>

#include "reports/current/wealth_review/review_frame.h"

namespace velmora {

class Timp_simisf_V2 : public WealthReviewReport {
 public:
  using WealthReviewReport::WealthReviewReport;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeParametres();
  void ImprimeDetails();

  // The simulation follows the reduction regime rather than the cap regime.
  bool RegimeReduction = false;
};

}  // namespace velmora
