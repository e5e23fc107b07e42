// The resale of the furnished-rental study's property at term: a
// non-professional letting's gain falls under the private real-estate gains;
// a professional one's is not computed here.
#pragma once

#include "simulations/furnished/furnished_flows.h"
#include "simulations/furnished/furnished_record.h"
#include "simulations/realestate/resale_gain.h"

namespace velmora {

// The value at term: VALFIN grown by EVOLBIEN % a year over DUREE years.
double ValeurTermeNBIC(const RSimNLMP& etude);

// Every step of the tax on the gain of a letter "B" study, sold DUREE years
// after its acquisition and held DUREE + 1 counted years. The depreciation
// deducted comes from the computation after its pass with the investment
// (none without one): the building's depreciation of the study years less
// what is still deferred at term. A study with the Censi-Bouvard option is
// such a residence, its price kept.
PlusValueRevente DetaillePlusValueNBIC(const RSimNLMP& etude, const CalculNBIC* calcul);

// The total tax on the resale gain; 0 for any letter but "B".
double CalculeImpotPlusValueNBIC(const RSimNLMP& etude, const CalculNBIC* calcul);

}  // namespace velmora
