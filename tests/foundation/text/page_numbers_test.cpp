#include "foundation/text/page_numbers.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(NumerotationGlobaleSuivante, CounterAdvancesAndNumbersOnlyWithThePageBit) {
  struct Cas { const char* compteur; int type; const char* resultat; const char* apres; };
  const Cas cas[] = {
      {"", 4, "1", "1"},
      {"9", 4, "10", "10"},
      {"abc", 4, "1", "1"},
      {"999", 4, "1000", "1000"},  // no wrap to "100" past 999 pages
      {"5", 3, "-1", "6"},         // folder and chapter names only: no number, still counted
      {"5", 7, "6", "6"},
      {"0", 0, "-1", "1"},
  };
  for (const auto& c : cas) {
    std::string compteur = c.compteur;
    EXPECT_EQ(NumerotationGlobaleSuivante(compteur, c.type), c.resultat) << c.compteur;
    EXPECT_EQ(compteur, c.apres) << c.compteur;
  }
}

TEST(NumerotationGlobaleSuivante, GlobalNumberingRunsAcrossDocumentsOfOnePrint) {
  std::string compteur = "0";  // reset by the wizard before each action
  std::string pages;
  for (int i = 0; i < 4; ++i) pages += NumerotationGlobaleSuivante(compteur, 4) + " ";
  EXPECT_EQ(pages, "1 2 3 4 ");
}

}  // namespace
}  // namespace velmora
