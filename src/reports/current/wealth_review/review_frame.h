// The frame the wealth-review reports of the current layout share: the
// family's base is the common current-layout frame unchanged.
#pragma once

#include "reports/common/current_frame.h"

namespace velmora {

class WealthReviewReport : public CurrentLayoutReport {
 public:
  using CurrentLayoutReport::CurrentLayoutReport;
};

}  // namespace velmora
