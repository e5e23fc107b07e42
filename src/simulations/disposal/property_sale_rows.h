// The property-sale study's producer: header, parameters and gain tax, then
// the comparison with life insurance or the reinvestment plan.
#pragma once

#include <string>

namespace velmora {

// An empty job key asks for a new one. A key that is not the open dossier's
// or names no stored study writes nothing and tells the user.
void PrepareImpCEImm3(const std::string& cleSimulation, const std::string& cleImpression);

}  // namespace velmora
