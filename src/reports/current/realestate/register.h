// The current-layout real-estate reports, registered with the wizard.
#pragma once

namespace velmora {

void RegisterRealEstateReports();

}  // namespace velmora
