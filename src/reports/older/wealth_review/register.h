// The wealth-review report classes of the older layout, registered with the
// wizard's report-class table.
#pragma once

namespace velmora {

void RegisterOlderWealthReviewReports();

}  // namespace velmora
