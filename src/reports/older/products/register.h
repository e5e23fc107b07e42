// The older life-insurance, retirement and provident report classes.
#pragma once

namespace velmora {

// Adds the family's rows to the older base and its classes to the wizard's
// table, under the names the dispatch table gives.
void RegisterOlderProductReports();

}  // namespace velmora
