// Corporate income tax of one financial year, with each year's rates,
// brackets and large-company threshold written into the routine.
#pragma once

#include <string>

namespace velmora {

// Tax on the profit of the year "AAAA" (empty: a year up to 2017). The
// turnover selects the regime: at or above the year's threshold the reduced
// rate does not apply. Bracket amounts and the result are singles.
float CalculeImpotSocietes(const std::string& annee, float benefice,
                           float chiffreAffaires);

}  // namespace velmora
