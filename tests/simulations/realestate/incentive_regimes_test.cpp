#include "simulations/realestate/incentive_regimes.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

TEST(DispositifsFiscaux, LettersFindTheirRowInEachTable) {
  InitTabDispositifsFiscaux();
  InitTabDispositifsFiscauxNv();
  InitTabDispositifsFiscauxAncien();
  struct Cas {
    const char* code;
    int courant;
    int nv;
  };
  const Cas cas[] = {
      {"A", 1, 1},   {"J", 24, 20}, {"K", 0, 2},  {"B", 2, 0},  {"W", 16, 0},
      {"X", 17, 0},  {"Y", 21, 0},  {"Z", 18, 0}, {"U", 15, 15}, {"O", 20, 17},
      {"a", 0, 0},   {"Pinel", 13, 13},  // the first character only: "P - Scellier"
      {"", 0, 0},    {" ", 0, 0},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(ChercheDispositifFiscal(c.code), c.courant) << c.code;
    EXPECT_EQ(ChercheDispositifFiscalNv(c.code), c.nv) << c.code;
  }
  EXPECT_EQ(TabDispositifsFiscaux[15], "U - Pinel / Denormandie");
  EXPECT_EQ(TabDispositifsFiscauxNv[15], "U - Pinel");
  EXPECT_EQ(TabDispositifsFiscaux[20],
            "O - Malraux (\xE0 partir de 2009 travaux limit\xE9s \xE0 100 000 \x80 annuels)");
  EXPECT_EQ(TabDispositifsFiscaux[21], "Y - Malraux (\xE0 partir de 2017 travaux limit\xE9s \xE0 400 000 \x80)");
  for (int i = 25; i <= 30; ++i) EXPECT_EQ(TabDispositifsFiscaux[i], "") << i;
  for (const auto& t : TabDispositifsFiscaux) EXPECT_LE(t.size(), 80u) << t;
}

TEST(DispositifsFiscaux, ARefillGivesTheSameTable) {
  InitTabDispositifsFiscaux();
  const auto premier = TabDispositifsFiscaux;
  TabDispositifsFiscaux[26] = "K - ajout";
  TabDispositifsFiscaux[3] = "changé";
  InitTabDispositifsFiscaux();
  EXPECT_EQ(TabDispositifsFiscaux, premier);
}

TEST(DispositifsFiscaux, ListLabelsReadTheTableOfTheStudysGeneration) {
  struct Cas {
    const char* nature;
    const char* code;
    const char* libelle;
  };
  const Cas cas[] = {
      {"VELMOR", "U", "U - Pinel / Denormandie"},
      {"VELMOR", "K", "0 - Non d\xE9sign\xE9"},
      {"VELMOR", "", "0 - Non d\xE9sign\xE9"},
      {"VELMIR", "G", "G - Malraux"},
      {"VELMIR", "C", "C - P\xE9rissol"},
      {"VELMIR", "U", "0 - Non d\xE9sign\xE9"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(LibelleDispositifFiscal(c.nature, c.code), c.libelle) << c.nature << c.code;
}

}  // namespace
}  // namespace velmora
