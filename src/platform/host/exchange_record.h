// The 240-byte exchange record between the program and the window host. Its
// offsets are fixed by the host library: the program writes the two start
// bytes and reads the answers back from the offsets below; every other byte
// belongs to the host.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {
namespace exchange {

inline constexpr std::size_t kSize = 240;

inline constexpr std::size_t kStartByte1 = 1;  // 2 before InitModule
inline constexpr std::size_t kStartByte2 = 2;  // 0 before InitModule

// Texts end at a zero or a carriage return; the byte after the longest
// text is spare, so there is always room for the terminator.
inline constexpr std::size_t kTextResult = 14;
inline constexpr std::size_t kTextResultLength = 206;
inline constexpr std::size_t kCurrentField = 221;
inline constexpr std::size_t kCurrentFieldLength = 10;
inline constexpr std::size_t kAnswerCode = 232;
inline constexpr std::size_t kAnswerCodeLength = 3;

// Four little-endian bytes naming the whole value of a long field. The
// original held a 32-bit address there; on a 64-bit process it holds a
// handle that HostLongText turns into the text (0: none).
inline constexpr std::size_t kLongText = 236;

static_assert(kTextResult + kTextResultLength < kCurrentField);
static_assert(kCurrentField + kCurrentFieldLength < kAnswerCode);
static_assert(kAnswerCode + kAnswerCodeLength < kLongText);
static_assert(kLongText + 4 == kSize);

// Writes at most `length` bytes of text at `offset`, then a zero when room
// is left before the next item.
void WriteText(uint8_t* record, std::size_t offset, std::size_t length,
               std::string_view text);

// Reads at most `length` bytes from `offset`, stopping at a zero or CR.
std::string ReadText(const uint8_t* record, std::size_t offset,
                     std::size_t length);

void WriteHandle(uint8_t* record, uint32_t handle);
uint32_t ReadHandle(const uint8_t* record);

}  // namespace exchange
}  // namespace velmora
