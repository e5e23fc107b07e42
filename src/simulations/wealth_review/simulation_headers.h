// The header rows of two simulation prints whose report classes compute the
// study themselves: the ceiling of tax reductions ("IMPSIMPNF") and the
// life-insurance simulation ("IMPSIMAVN"). Each job holds its option row and
// the identifier of the stored simulation.
#pragma once

#include <string>

#include "wizard/collect/section_flags.h"

namespace velmora {

void PrepareImpPnf(const std::string& simulation, int exemplaires, const DrapeauxSections& drapeaux,
                   const std::string& cleImpression);
void PrepareImpAssVieN(const std::string& simulation, int exemplaires,
                       const DrapeauxSections& drapeaux, const std::string& cleImpression);

}  // namespace velmora
