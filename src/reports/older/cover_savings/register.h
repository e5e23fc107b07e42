// The older cover, savings and wealth-simulation report classes.
#pragma once

namespace velmora {

// Adds the family's rows to the older base; its classes join the wizard's
// table as they are drawn.
void RegisterCoverSavingsReports();

}  // namespace velmora
