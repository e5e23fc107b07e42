// The social-security ceiling of a year, from the suite's PLAFSECU table.
#pragma once

#include <string>

namespace velmora {

// The annual ceiling of the year (text of 4): that year's record, else the
// next later year's, else the last record's; 0 for an empty table.
double PlafondSecuAnnee(const std::string& annee);

}  // namespace velmora
