// The property-sale study's producer: header, parameters and gain tax, then
// the comparison with life insurance or the reinvestment plan.
#pragma once

#include <string>

#include "simulations/disposal/property_sale_computation.h"

namespace velmora {

// An empty job key asks for a new one. A key that is not the open dossier's
// or names no stored study writes nothing and tells the user.
// The comparison year table of the study's property over `duree` years, its
// loans scheduled at the work date: kept for its own use, or let.
TableauEvolutionCession EvolutionUsageCEImm3(const RSimCessImmo& s, int duree);
TableauEvolutionCession EvolutionLoueCEImm3(const RSimCessImmo& s, int duree);

void PrepareImpCEImm3(const std::string& cleSimulation, const std::string& cleImpression);

}  // namespace velmora
