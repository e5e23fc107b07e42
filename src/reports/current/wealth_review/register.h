// The wealth-review report classes of the current layout, registered with
// the wizard's report-class table.
#pragma once

namespace velmora {

void RegisterWealthReviewReports();

}  // namespace velmora
