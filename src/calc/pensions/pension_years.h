// Reading years, months and ages out of the date texts of the pension
// routines, where an empty year stands for the work year.
#pragma once

#include <string>

namespace velmora {

// The year held by the first four characters; the work year when they are
// blank.
int PensionYear(const std::string& texte);

// The month of a date "AAAAMMJJ" (0 when unreadable).
int PensionMonth(const std::string& date);

// The year of the work date.
int WorkYear();

// A year as the 4-character text the routines pass around.
std::string YearText(int annee);

}  // namespace velmora
