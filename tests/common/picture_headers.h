// The first bytes of picture files of a given size, enough for a reader of
// their headers.
#pragma once

#include <cstdint>
#include <string>

namespace velmora::testing {

inline void PutLe(std::string& s, size_t at, uint32_t v, int n) {
  for (int i = 0; i < n; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

inline std::string BmpHeader(int w, int h) {
  std::string s(54, '\0');
  s[0] = 'B';
  s[1] = 'M';
  PutLe(s, 14, 40, 4);
  PutLe(s, 18, static_cast<uint32_t>(w), 4);
  PutLe(s, 22, static_cast<uint32_t>(h), 4);
  return s;
}

inline std::string PngHeader(int w, int h) {
  std::string s = "\x89PNG\r\n\x1a\n";
  s += std::string("\0\0\0\x0dIHDR", 8);
  for (int v : {w, h})
    for (int i = 3; i >= 0; --i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  s += std::string(5, '\0');
  return s;
}

inline std::string JpegHeader(int w, int h) {
  std::string s = "\xFF\xD8";
  s += std::string("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);
  s += std::string("\xFF\xC0\x00\x11\x08", 5);
  s += static_cast<char>(h >> 8);
  s += static_cast<char>(h & 0xFF);
  s += static_cast<char>(w >> 8);
  s += static_cast<char>(w & 0xFF);
  s += std::string(10, '\0');
  return s;
}

}  // namespace velmora::testing
