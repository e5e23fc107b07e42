#include "platform/text_encoding.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(TextEncoding, RoundTripsWindows1252) {
  struct Cas { std::string cp1252; std::string utf8; };
  const Cas cas[] = {
      {"abc", "abc"},
      {"\xE9t\xE9", "\xC3\xA9t\xC3\xA9"},        // été
      {"\x80", "\xE2\x82\xAC"},                   // euro sign
      {"\x9C", "\xC5\x93"},                       // oe ligature
      {"\xA0", "\xC2\xA0"},                       // no-break space
  };
  for (const auto& c : cas) {
    EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
  }
}

TEST(TextEncoding, UnmappableAndMalformedBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1252("\xE4\xB8\xAD"), "?");   // a CJK character
  EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");         // truncated sequence
}

}  // namespace
}  // namespace velmora
