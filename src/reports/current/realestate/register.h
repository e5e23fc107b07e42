// The current-layout loan reports, registered with the wizard.
#pragma once

namespace velmora {

void RegisterRealEstateReports();

}  // namespace velmora
