// Section 4 of form 2042: the result of the household's property-income
// returns (form 2044 per property and line group), its loan interest for
// the year recomputed from the loans attached to each property.
#pragma once

#include <string>

namespace velmora {

class Ovd2042;

// 4BA net income, 4BB deficit against property income, 4BC deficit against
// global income (capped for the ordinary pool, higher ceiling once a
// "02013"/"02017" property in deficit has its works completed), 4BD earlier
// deficits, 4BE 0. Changes L19 and L20 of the RFONCIER buffer only.
void RemplitRevenusFonciers2042(const std::string& client, const std::string& annee, int mode,
                                Ovd2042* objet);

}  // namespace velmora
