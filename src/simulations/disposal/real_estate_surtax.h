// Surtax on high real-estate capital gains: a pure function of the taxable
// gain and the year of the sale, called once per resale the real-estate
// studies compute and behind the surtax a disposal study stores.
#pragma once

namespace velmora {

// The surtax in euros, never negative. The gain is the taxable one (gross
// gain less the income-tax allowance for the holding period), unrounded.
// Sales before 2013 owe none: the surtax did not exist.
double CalculeTaxePlusValueElevee(double plusValue, int anneeCession);

}  // namespace velmora
