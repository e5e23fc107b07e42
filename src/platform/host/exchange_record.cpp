#include "platform/host/exchange_record.h"

namespace velmora {
namespace exchange {

void WriteText(uint8_t* record, std::size_t offset, std::size_t length,
               std::string_view text) {
  const std::size_t n = text.size() < length ? text.size() : length;
  for (std::size_t i = 0; i < n; ++i)
    record[offset + i] = static_cast<uint8_t>(text[i]);
  // The spare byte after each item takes the terminator of a full text.
  if (offset + n < kSize) record[offset + n] = 0;
}

std::string ReadText(const uint8_t* record, std::size_t offset,
                     std::size_t length) {
  std::string out;
  for (std::size_t i = 0; i < length && offset + i < kSize; ++i) {
    const uint8_t c = record[offset + i];
    if (c == 0 || c == '\r') break;
    out += static_cast<char>(c);
  }
  return out;
}

void WriteHandle(uint8_t* record, uint32_t handle) {
  for (int i = 0; i < 4; ++i)
    record[kLongText + i] = static_cast<uint8_t>(handle >> (8 * i));
}

uint32_t ReadHandle(const uint8_t* record) {
  uint32_t h = 0;
  for (int i = 0; i < 4; ++i)
    h |= static_cast<uint32_t>(record[kLongText + i]) << (8 * i);
  return h;
}

}  // namespace exchange
}  // namespace velmora
