// The sale and takeover report classes of the older layout: their rows in the
// older base's tables, and their entries in the wizard's class table.
#pragma once

namespace velmora {

void RegisterOlderBusinessReports();

}  // namespace velmora
