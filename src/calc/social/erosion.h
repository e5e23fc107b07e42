// Monetary erosion: the coefficient that brings a past year's price into
// today's money, from the suite's EROSION table.
#pragma once

#include <string>

namespace velmora {

// The coefficient of the year (text of 4); 1.0 when the table has no such
// year (no later or last year stands in for it).
double CoefErosion(const std::string& annee);

}  // namespace velmora
