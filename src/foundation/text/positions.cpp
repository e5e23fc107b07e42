#include "foundation/text/positions.h"

namespace velmora {

std::string CopyFrom(std::string_view s, int p, int n) {
  if (p < 1) p = 1;
  if (n <= 0 || p > static_cast<int>(s.size())) return {};
  return std::string(s.substr(static_cast<size_t>(p - 1), static_cast<size_t>(n)));
}

std::string CopyFrom(std::string_view s, int p) {
  if (p < 1) p = 1;
  if (p > static_cast<int>(s.size())) return {};
  return std::string(s.substr(static_cast<size_t>(p - 1)));
}

int FindPos(std::string_view sub, std::string_view s) { return FindPos(sub, s, 1); }

int FindPos(std::string_view sub, std::string_view s, int from) {
  if (sub.empty()) return 0;
  if (from < 1) from = 1;
  if (from > static_cast<int>(s.size())) return 0;
  const size_t at = s.find(sub, static_cast<size_t>(from - 1));
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

void DeleteAt(std::string& s, int p, int n) {
  if (p < 1 || n <= 0 || p > static_cast<int>(s.size())) return;
  s.erase(static_cast<size_t>(p - 1), static_cast<size_t>(n));
}

void InsertAt(std::string_view sub, std::string& s, int p) {
  if (p < 1) p = 1;
  if (p > static_cast<int>(s.size())) {
    s.append(sub);
    return;
  }
  s.insert(static_cast<size_t>(p - 1), sub);
}

char CharAt(std::string_view s, int p) {
  if (p < 1 || p > static_cast<int>(s.size())) return '\0';
  return s[static_cast<size_t>(p - 1)];
}

}  // namespace velmora
