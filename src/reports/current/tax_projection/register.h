// The tax and projection report classes of the current layout, registered
// with the wizard's report-class table.
#pragma once

namespace velmora {

void RegisterTaxProjectionReports();

}  // namespace velmora
