// The resale at the study's term and what the client keeps: a private
// capital gain on real estate for the kinds held through the household
// ("1" to "3"), the company's gain and a liquidation surplus for the kinds
// held by a company ("4", "5"). The results are written into the study in
// memory (SimSCI, SimSCIComplement), where the print rows read them.
#pragma once

namespace velmora {

// Whether the last company-kind resale counted the surplus as taxed by the
// flat levy rather than by the income-tax scale.
extern bool BoniAuPrelevementLiberatoire;

// Sells after `annees` years (at most the study's duration) and returns the
// client's net proceeds.
long double CalculeCessionSCI(int annees);

}  // namespace velmora
