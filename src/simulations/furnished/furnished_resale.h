// The resale of the furnished-rental study's property at term: a
// non-professional letting's gain falls under the private real-estate gains;
// a professional one's is not computed here.
#pragma once

#include "simulations/furnished/furnished_flows.h"
#include "simulations/furnished/furnished_record.h"
#include "simulations/realestate/resale_gain.h"

namespace velmora {

// Sales from this date lower the acquisition price of a furnished letting by
// the depreciation deducted (CGI art. 150 VB II 3°, finance law for 2025,
// loi n° 2025-127 art. 84); the student and care residences are left out.
inline constexpr char kDateReintegrationAmortissementsNBIC[] = "20250215";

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
