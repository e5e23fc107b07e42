// The current land income and taxation tables that end the parameters
// chapter of the rental-investment study.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/current/realestate/rental_study_fixture.h"

namespace velmora {
namespace {

using Lignes = std::vector<std::string>;

class RentalStudyCurrentTax : public testing::RentalStudyHarness {};

TEST_F(RentalStudyCurrentTax, TaxationTableHasTheColumnsOfItsClass) {
  struct Cas {
    bool regime;
    Lignes lignes;
    std::string largeurs;
    std::vector<std::vector<std::string>> attendu;
  };
  const Cas cas[] = {
      {false,
       {"IWVELMORFISC|1||010000013,2.50,42000,0,3100,120,0",
        // A short row: its missing cells print empty, not the row before's.
        "IWVELMORFISC|2||010000013,0",
        "IWVELMORFISC|3||010000013,3,43000.6,0,0,0"},
       "15,15,18,18,18,25/c,d,d,d,d,d",
       {{"2024", "2,50", "42 000", "", "3 100", "120"},
        {"2025", "", "", "", "", ""},
        {"2026", "3,00", "43 001", "", "", ""}}},
      {true,
       {"IWVELMORFISC|1||010000013,2.00,42000,4200,0,0,0,4200,1300,5500"},
       "15,15,18,18,18,18,18,18,18,18/c,d,d,d,d,d,d,d,d,d",
       {{"2024", "2,00", "42 000", "4 200", "", "", "", "4 200", "1 300", "5 500"}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.largeurs);
    LanceParametres(c.lignes, {}, c.regime);
    EXPECT_EQ(Bandes(c.largeurs), c.attendu);
    const auto fin = Cellules("FMG/" + c.largeurs);
    ASSERT_EQ(fin.size(), 1u);
    EXPECT_EQ(fin[0], std::vector<std::string>(c.attendu[0].size(), " "));
    EXPECT_TRUE(PagesContiennent("Fiscalité actuelle"));
  }
}

TEST_F(RentalStudyCurrentTax, LandIncomeTableByYearWithoutTotals) {
  LanceParametres({"IWVELMORFONC|1||010000013,6000,1200,800,10700,0,0,0,-1500",
                   "IWVELMORFONC|2||010000013,6100,1100,850,15300,2000,300,100,0"});
  const std::string w = "15,18,18,18,18,18,18,18,20/c,d,d,d,d,d,d,d,d";
  const std::vector<std::vector<std::string>> attendu = {
      {"2024", "6 000", "1 200", "800", "10 700", "", "", "", "-1 500"},
      {"2025", "6 100", "1 100", "850", "15 300", "2 000", "300", "100", ""}};
  EXPECT_EQ(Bandes(w), attendu);
  EXPECT_TRUE(PagesContiennent("Résultat foncier actuel"));
  // Without its rows the taxation table is left out, title included.
  EXPECT_FALSE(PagesContiennent("Fiscalité actuelle"));
}

}  // namespace
}  // namespace velmora
