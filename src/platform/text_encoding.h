// Windows-1252 <-> UTF-8, for the outputs that need UTF-8 (canvas text,
// terminal, logs, transcripts) and the inputs that arrive as UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

std::string Cp1252ToUtf8(std::string_view text);

// One Unicode code point (below 0x10000) as UTF-8.
std::string Utf8FromCodePoint(uint32_t cp);

// Characters with no Windows-1252 form become '?'; malformed bytes too.
std::string Utf8ToCp1252(std::string_view text);

}  // namespace velmora
