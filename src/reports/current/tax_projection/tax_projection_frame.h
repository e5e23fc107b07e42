// The frame of the tax and projection reports of the current layout: the
// common current-layout frame unchanged.
#pragma once

#include "reports/common/current_frame.h"

namespace velmora {

class TaxProjectionReport : public CurrentLayoutReport {
 public:
  using CurrentLayoutReport::CurrentLayoutReport;
};

}  // namespace velmora
