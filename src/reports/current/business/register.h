// The business sale, takeover and transformation report classes of the
// current layout, registered with the wizard's report-class table.
#pragma once

namespace velmora {

void RegisterBusinessReports();

}  // namespace velmora
