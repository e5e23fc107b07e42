// The blanks French never breaks a line at, shared by the canvas that wraps
// the printed text and the Word file that lets its reader wrap it.
#pragma once

#include <string_view>

namespace velmora {

// Whether the blank between `before` and `after` (the texts on either side,
// Windows-1252) ties them: before a unit ("15 %", "20 \x80", "2 100 euros")
// and inside an amount, between its thousands ("77 051": the figure is read
// whole). With `punctuation`, before ":", ";", "!" and "?" too.
inline bool TiedBlank(std::string_view before, std::string_view after, bool punctuation = true) {
  if (after.empty() || before.empty()) return false;
  const std::string_view units = punctuation ? std::string_view(":;!?%\x80") : std::string_view("%\x80");
  if (units.find(after[0]) != std::string_view::npos) return true;
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (!digit(before.back())) return false;
  if (after.substr(0, 4) == "euro") {
    const std::string_view rest = after.substr(after.size() > 4 && after[4] == 's' ? 5 : 4);
    const auto c = rest.empty() ? 0u : static_cast<unsigned char>(rest[0]);
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0xC0)) return true;
  }
  if (after.size() < 3) return false;
  if (!digit(after[0]) || !digit(after[1]) || !digit(after[2])) return false;
  if (after.size() > 3 && digit(after[3])) return false;
  // The group before: one to three digits.
  size_t n = 0;
  while (n < before.size() && digit(before[before.size() - 1 - n])) ++n;
  return n <= 3;
}

}  // namespace velmora
