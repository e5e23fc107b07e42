// The retirement, provident and life-insurance report classes of the current
// layout, registered with the wizard's report-class table.
#pragma once

namespace velmora {

void RegisterProductReports();

}  // namespace velmora
