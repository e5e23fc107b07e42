// The decimal comma of printed numbers. Numbers are written with a point
// wherever they are read back (records, print-row cells parsed as numbers,
// chart data); the printed studies show a comma.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// A number text as printed: a decimal point becomes a comma ("12.50" gives
// "12,50", "-.25" gives "-,25"); a point not followed by a digit stays.
std::string VirguleDecimale(std::string_view nombre);

}  // namespace velmora
