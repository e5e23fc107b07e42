// Surtax on high real-estate capital gains: a pure function of the taxable
// gain and the year of the sale, called once per resale the real-estate
// studies compute and behind the surtax a disposal study stores.
#pragma once

namespace velmora {

// The surtax in euros, never negative. The gain is the taxable one (gross
// gain less the income-tax allowance for the holding period), unrounded.
// The tax code (art. 1609 nonies G, from the 2013 finance law) levies it on
// sales from 1 January 2013, so a year is date enough; sales before owe none.
// Its scale has not changed since. What a study cannot know is left to the
// adviser: building land, which never owes it, and a 2013 sale promised
// before 7 December 2012, which did not either.
double CalculeTaxePlusValueElevee(double plusValue, int anneeCession);

// The surtax on a gain made by `cedants` sellers in equal shares (spouses or
// civil partners selling what they own together): each seller owes it on his
// own share, the threshold and the smoothing applied to that share.
double CalculeTaxePlusValueEleveeCedants(double plusValue, int anneeCession, int cedants);

// The sellers of a property the household owns: two for a married couple or
// civil partners, else one.
int CedantsMenage();

}  // namespace velmora
