// The report classes of the real-estate and loan studies in the older
// layout, for the wizard's table.
#pragma once

namespace velmora {

void RegisterOlderRealEstateReports();

}  // namespace velmora
