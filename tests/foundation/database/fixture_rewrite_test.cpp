#include "foundation/database/fixture_rewrite.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

const char* const kTexte =
    "# two studies\n"
    "name    TYPE = 1  DOSSIER = 3  SEQUENCE = 4\n"
    "record\n"
    "  TYPE = SIMCFD00\n"
    "  DOSSIER = 010000051\n"
    "  SEQUENCE = 001\n"
    "  @92 = double: 1200000\n"
    "  @2963 = single: 394000\n"
    "  @2995 = single: 67768   # levies\n"
    "# the other one\n"
    "record\n"
    "  1 = SIMCIR00\n"
    "  3 = 010000051\n"
    "  4 = 001\n"
    "  @1317 = single: 69632\n";

TEST(ReecritValeursFixture, ReplacesOrAddsTheOffsetLinesOfTheRecordNamed) {
  struct Cas {
    const char* type;
    std::vector<ValeurFixture> valeurs;
    const char* ligneAttendue;  // found once, after the record's head
    const char* avant;          // the line it stands before
  };
  const Cas cas[] = {
      // a line replaced, its comment with it
      {"SIMCFD00", {{2995, false, 73284}}, "  @2995 = single: 73284\n", "# the other one"},
      // added between the offsets around it
      {"SIMCFD00", {{2979, false, 50432}}, "  @2979 = single: 50432\n", "  @2995 = single: 67768"},
      // added after the last one, a record named by item numbers
      {"SIMCIR00", {{1325, false, 101184}}, "  @1325 = single: 101184\n", ""},
      // a double, then its lines in offset order
      {"SIMCIR00", {{243, true, 6000.5}}, "  @243 = double: 6000.5\n", "  @1317 = single: 69632"},
  };
  for (const Cas& c : cas) {
    std::string texte = kTexte;
    ASSERT_TRUE(ReecritValeursFixture(texte, c.type, "010000051", "001", c.valeurs)) << c.type;
    const size_t ligne = texte.find(c.ligneAttendue);
    ASSERT_NE(ligne, std::string::npos) << texte;
    EXPECT_EQ(texte.find(c.ligneAttendue, ligne + 1), std::string::npos) << texte;
    const std::string suite = texte.substr(ligne + std::string(c.ligneAttendue).size());
    EXPECT_EQ(suite.substr(0, std::string(c.avant).size()), c.avant) << texte;
    // The other record is untouched.
    EXPECT_NE(texte.find(c.type == std::string("SIMCFD00") ? "  @1317 = single: 69632\n"
                                                           : "  @2995 = single: 67768   # levies\n"),
              std::string::npos);
  }
}

TEST(ReecritValeursFixture, RefusesARecordTheTextDoesNotHold) {
  std::string texte = kTexte;
  EXPECT_FALSE(ReecritValeursFixture(texte, "SIMCFD00", "010000051", "002", {{2995, false, 1}}));
  EXPECT_FALSE(ReecritValeursFixture(texte, "SIMCES00", "010000051", "001", {{2995, false, 1}}));
  EXPECT_EQ(texte, kTexte);
}

TEST(TexteValeurFixture, TheShortestDecimalThatReadsBackTheSame) {
  struct Cas {
    double valeur;
    bool double_;
    const char* attendu;
  };
  const Cas cas[] = {
      {73284, false, "73284"},
      {static_cast<float>(0.186), false, "0.186"},
      {static_cast<float>(423184.0 + 0.25), false, "423184.25"},
      {0.1, true, "0.1"},
      {-252.5, true, "-252.5"},
  };
  for (const Cas& c : cas) EXPECT_EQ(TexteValeurFixture(c.valeur, c.double_), c.attendu) << c.valeur;
}

}  // namespace
}  // namespace velmora
