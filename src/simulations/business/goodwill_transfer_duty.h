// Registration duties on the sale of a business or a clientele.
#pragma once

#include <string>

namespace velmora {

// Duties on a sale price, by the date of the deed (AAAAMMJJ; a bare year
// reads as its 1 January): the state's scale with the département's and the
// commune's additions from 6 August 2008, 5 % above 23 000 before.
double GoodwillTransferDuty(const std::string& date, double prix);

}  // namespace velmora
