#include "foundation/text/positions.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ProgramText, IsWindows1252) {
  const std::string e = "é";
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(static_cast<unsigned char>(e[0]), 0xE9);
  EXPECT_EQ(std::string("Détection").size(), 9u);
  EXPECT_EQ(static_cast<unsigned char>(std::string("€")[0]), 0x80);
}

TEST(Positions, CopyFromOutsideTheTextGivesEmptyParts) {
  struct Cas { const char* s; int p; int n; const char* attendu; };
  const Cas cas[] = {
      {"ABCDEF", 2, 3, "BCD"}, {"ABCDEF", 5, 10, "EF"}, {"ABCDEF", 7, 1, ""},
      {"ABCDEF", 0, 2, "AB"},  {"ABCDEF", 3, 0, ""},   {"", 1, 1, ""},
  };
  for (const auto& c : cas)
    EXPECT_EQ(CopyFrom(c.s, c.p, c.n), c.attendu) << c.s << " " << c.p << " " << c.n;
  EXPECT_EQ(CopyFrom("ABCDEF", 4), "DEF");
}

TEST(Positions, FindDeleteInsert) {
  EXPECT_EQ(FindPos(")", "(2) DUPONT"), 3);
  EXPECT_EQ(FindPos("X", "ABC"), 0);
  EXPECT_EQ(FindPos("", "ABC"), 0);
  EXPECT_EQ(FindPos("A", "ABCA", 2), 4);
  std::string s = "ABCDEF";
  DeleteAt(s, 2, 2);
  EXPECT_EQ(s, "ADEF");
  DeleteAt(s, 9, 1);
  EXPECT_EQ(s, "ADEF");
  InsertAt("xy", s, 2);
  EXPECT_EQ(s, "AxyDEF");
  InsertAt("!", s, 99);
  EXPECT_EQ(s, "AxyDEF!");
  EXPECT_EQ(CharAt(s, 1), 'A');
  EXPECT_EQ(CharAt(s, 0), '\0');
}

}  // namespace
}  // namespace velmora
