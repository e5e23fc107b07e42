/*
 * Tests of the wealth tax chapters run against a small database: a test stores a property, incomes
 * or a simulation record, calls PrepareImpIsf or PrepareImpSimisf, then reads back the print rows
 * and compares them by row code. PrepareImpIsf gives the tax bracket by bracket, while
 * PrepareImpSimisf sets the present tax beside the tax after an operation and after the simulated
 * lines. The simulation chapter depends on shared state: AlloueSimulationIFI has to run before it,
 * and LibereSimulationIFI after it.
 */
#include "simulations/wealth_review/ifi_chapters.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "exchange/ifi/ifi_scale_fixture.h"
#include "exchange/ifi_selections.h"
#include "exchange/tax/tax_year_fixture.h"
#include "exchange/tax/income_tax_engine.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/print_rows.h"
#include "simulations/wealth_review/chapter_rows_support.h"

namespace velmora {
namespace {

// A rental property of the person worth the amount, and incomes of
// 1 200 000 a year that keep the cap out of play.
std::string PatrimoineChapitreIfi(const char* personne, const char* valeur) {
  return std::string(R"(
IMMORAPP
record
  1 = )") + personne + R"(
  2 = 02001
  3 = 001
  4 = )" + valeur + R"(
  5 = Immeuble
IMPOTS
record
  1 = )" + personne + R"(
  2 = 51005
  3 = 001
  20 = 100000 100000 100000 100000 100000 100000 100000 100000 100000 100000 100000 100000
)";
}

class IfiChapters : public testing::ChapitreTest {
 protected:
  void SetUp() override {
    ChapitreTest::SetUp();
    ReinitialiseSelectionsIFI();
    ReinitialiseAlertesBareme();
    testing::ChargeFixtureOuEchoue("BARISF", testing::kBarisf2024);
  }
  // The simulation is released before the base fixture is taken down. This also runs after tests
  // that never allocated it or have already released it, so LibereSimulationIFI has to accept such
  // a call.
  void TearDown() override {
    LibereSimulationIFI();
    ChapitreTest::TearDown();
  }
};

TEST_F(IfiChapters, BracketsOfATwoMillionBase) {
  testing::ChargeFichiers(PatrimoineChapitreIfi("010000011", "2000000"));
  testing::ScriptedHostForTest hote("");
  PrepareImpIsf("010000011", 1, "OO");
  const std::vector<std::string> lignes = testing::LignesTravail("IMPISF");
  // The cells are the amount falling in the bracket, its lower limit, its upper limit, the rate
  // and the tax. The last bracket keeps its full upper limit although the base stops inside it: 2
  // 000 000 - 1 300 000 = 700 000, and 0.70 % of that is 4 900. With the 2 500 of the second
  // bracket this makes the 7 400 of IWMTTISF.
  EXPECT_EQ(testing::LignesCode(lignes, "IWDETISF"),
            (std::vector<std::string>{
                "IWDETISF|00001||   800000,         ,   800000,         ,         ",
                "IWDETISF|00002||   500000,   800000,  1300000,     0.50,     2500",
                "IWDETISF|00003||   700000,  1300000,  2570000,     0.70,     4900"}));
  EXPECT_EQ(testing::LignesCode(lignes, "IWMTTISF"), std::vector<std::string>{"IWMTTISF|||7400"});
  EXPECT_EQ(testing::LignesCode(lignes, "IWDEDISF"), std::vector<std::string>{"IWDEDISF|||0"});
  EXPECT_EQ(testing::LignesCode(lignes, "IWPLAFISF"), std::vector<std::string>{"IWPLAFISF|||0"});
  EXPECT_EQ(testing::LignesCode(lignes, "IW2012ISF"), std::vector<std::string>{"IW2012ISF|||N"});
  // Only the category with amounts, then the total; no person row.
  EXPECT_EQ(testing::LignesCode(lignes, "IWTABISF").size(), 1u);
  EXPECT_EQ(testing::LignesCode(lignes, "IWTABISF")[0].substr(0, 15), "IWTABISF|00002|");
  EXPECT_EQ(testing::LignesCode(lignes, "IWTOTISF").size(), 1u);
  EXPECT_EQ(testing::LignesCode(lignes, "IWTOTISF")[0].substr(0, 21), "IWTOTISF|00013||TOTAL");
  EXPECT_TRUE(testing::LignesCode(lignes, "IWNUMCLI").empty());
}

TEST_F(IfiChapters, BaseUnderTheFirstBracketGivesOneBlankBracket) {
  testing::ChargeFichiers(PatrimoineChapitreIfi("010000011", "500000"));
  testing::ScriptedHostForTest hote("");
  PrepareImpIsf("010000011", 1, "OO");
  const std::vector<std::string> lignes = testing::LignesTravail("IMPISF");
  // 500 000 stays below the 800 000 where the tax begins, yet a row is still expected, its five
  // cells padded with blanks to the usual nine characters. The total is written as 0, not left
  // blank.
  EXPECT_EQ(testing::LignesCode(lignes, "IWDETISF"),
            std::vector<std::string>{"IWDETISF|00001||         ,         ,         ,         ,         "});
  EXPECT_EQ(testing::LignesCode(lignes, "IWMTTISF"), std::vector<std::string>{"IWMTTISF|||0"});
}

TEST_F(IfiChapters, CoupleComputesOnTheJointPerson) {
  struct Cas {
    uint8_t situation;
    const char* personne;  // whose incomes are stored
    const char* impot;
  };
  // The incomes of the joint person keep the cap out of play only when the
  // chapter computes on that person.
  const Cas cas[] = {{1, "010000013", "IWMTTISF|||7400"}, {0, "010000013", "IWMTTISF|||0"}};
  // Both cases store the same property and incomes under the joint person and differ in
  // SituationCouple alone, so the change from 7 400 to 0 comes from the person the chapter
  // computes on.
  for (const Cas& c : cas) {
    SituationCouple = c.situation;
    testing::ChargeFichiers(PatrimoineChapitreIfi(c.personne, "2000000"));
    testing::ScriptedHostForTest hote("");
    PrepareImpIsf("010000011", 1, "OO");
    const std::vector<std::string> cles = testing::ClesTravaux("IMPISF");
    // Stops here if no rows were written, since back() on an empty vector is undefined.
    ASSERT_FALSE(cles.empty());
    EXPECT_EQ(testing::LignesCode(testing::LignesInterfa(cles.back()), "IWMTTISF"),
              std::vector<std::string>{c.impot})
        << int{c.situation};
    // The rows and the stored records go before the next case, which would otherwise add its
    // property and incomes to those of this one.
    for (const std::string& k : cles) SupprimeLignesInterfa(k);
    SupprimeParPrefixe("IMMORAPP", "CODCLEF", "01000001");
    SupprimeParPrefixe("IMPOTS", "CODCLEF", "01000001");
  }
}

// Stores the household's simulation with the amounts of lines 0 to n.
void StockeSimulationIfi(const std::vector<double>& montants) {
  RSimulationIFI s{};
  // The comma in the label is deliberate: cells are separated by commas, so the rows must show it
  // as a space, hence the two spaces in "Ligne 1  test".
  for (size_t i = 0; i < montants.size(); ++i)
    s.FixeLigne(static_cast<int>(i), "Ligne " + std::to_string(i) + ", test", montants[i]);
  HRaz("PRODUITS");
  // The copy leaves the first 32 bytes of the record as HRaz set them. Items 1 to 4 are written
  // after it, so the copy cannot overwrite them.
  std::memcpy(TamponHF("PRODUITS") + 32, s.octets + 32, kTailleSimulationIFI - 32);
  EcritTexteItemHF("PRODUITS", 1, "SIMISF");
  EcritTexteItemHF("PRODUITS", 2, "        ");
  EcritTexteItemHF("PRODUITS", 3, "010000013");
  EcritTexteItemHF("PRODUITS", 4, "001");
  HAjoute("PRODUITS");
}

TEST_F(IfiChapters, SimulationWritesEveryLineWithAnAmount) {
  struct Cas {
    std::vector<double> montants;  // line 0 first
    std::vector<std::string> lignes;
    const char* total;
  };
  std::vector<double> longue(31, 0);
  longue[20] = 10000;
  const Cas cas[] = {
      {{0, 100, 0, 50},
       {"IWSIMISFTAB|00001||Ligne 1  test,100", "IWSIMISFTAB|00002||Ligne 3  test,50"},
       "IWSIMISFTTAB|||150"},
      {longue, {"IWSIMISFTAB|00001||Ligne 20  test,10000"}, "IWSIMISFTTAB|||10000"},
  };
  for (const Cas& c : cas) {
    StockeSimulationIfi(c.montants);
    // Allocated and released again within each case, so that no simulation held in memory passes
    // from one case to the next.
    AlloueSimulationIFI();
    testing::ScriptedHostForTest hote("");
    PrepareImpSimisf("010000011", 1, "OOO", "20240615100000");
    LibereSimulationIFI();
    const std::vector<std::string> lignes = testing::LignesInterfa("20240615100000");
    EXPECT_EQ(testing::LignesCode(lignes, "IWSIMISFTAB"), c.lignes);
    EXPECT_EQ(testing::LignesCode(lignes, "IWSIMISFTTAB"), std::vector<std::string>{c.total});
    EXPECT_EQ(testing::LignesCode(lignes, "IWTYPIMP"),
              std::vector<std::string>{"IWTYPIMP|||IMPSIMISF,1,O,O,O"});
    SupprimeParPrefixe("PRODUITS", "CLIPROD", "010000013");
  }
}

TEST_F(IfiChapters, SimulationTaxNowWithTheOperationAndWithTheLines) {
  testing::ChargeFichiers(PatrimoineChapitreIfi("010000013", "2000000"));
  // An operation of 570 000 fills the 0.7 % bracket; lines of 3 000 000 reach
  // the 1 % one.
  std::vector<double> montants(31, 0);
  montants[0] = 570000;
  montants[5] = 1000000;
  montants[25] = 2000000;
  StockeSimulationIfi(montants);
  AlloueSimulationIFI();
  testing::ScriptedHostForTest hote("");
  PrepareImpSimisf("010000011", 1, "OOO", "");
  const std::vector<std::string> lignes = testing::LignesTravail("IMPSIMISF");
  // Returns what follows the last bar of the row. A code with no row or with several gives "?",
  // which fails the comparison instead of reading a wrong row.
  const auto ligne = [&lignes](const char* code) {
    const std::vector<std::string> l = testing::LignesCode(lignes, code);
    return l.size() == 1 ? l[0].substr(l[0].rfind('|') + 1) : std::string("?");
  };
  EXPECT_EQ(ligne("IWSIMISFACT"), "7400");
  // 2 500 + 0.7 % of 1 270 000 = 11 390.
  EXPECT_EQ(ligne("IWISFPRO"), "11390");
  // The increase over the present tax: 11 390 - 7 400 = 3 990.
  EXPECT_EQ(ligne("IWISFDPR"), "3990");
  // A base of 5 000 000: 11 390 + 1 % of 2 430 000 = 35 690.
  EXPECT_EQ(ligne("IWISFATA"), "35690");
  // The lines are added to the present base without the operation, 2 000 000 + 3 000 000, so the
  // increase is 35 690 - 7 400 = 28 290.
  EXPECT_EQ(ligne("IWISFDTA"), "28290");
  EXPECT_EQ(ligne("IWSIMIFSPRO"), "570000");
  EXPECT_EQ(ligne("IWSIMISFTTAB"), "3000000");
  EXPECT_EQ(ligne("IWAVPLA"), "7400");
  EXPECT_EQ(ligne("IWAPPLA"), "7400");
  EXPECT_EQ(ligne("IWSISFNPC"), "0");
  EXPECT_EQ(testing::LignesCode(lignes, "IWSIMISFTAB").size(), 2u);
}

TEST_F(IfiChapters, MissingSimulationIsCreatedEmpty) {
  AlloueSimulationIFI();
  testing::ScriptedHostForTest hote("");
  PrepareImpSimisf("010000011", 1, "OOO", "");
  const std::vector<std::string> lignes = testing::LignesTravail("IMPSIMISF");
  EXPECT_TRUE(testing::LignesCode(lignes, "IWSIMISFTAB").empty());
  EXPECT_EQ(testing::LignesCode(lignes, "IWSIMISFACT"), std::vector<std::string>{"IWSIMISFACT|||0"});
  // The chapter itself must have stored the record, under the joint person although it was called
  // with 010000011.
  HLitRecherche("PRODUITS", "CLIPROD", "010000013SIMISF");
  ASSERT_FALSE(HEnDehors());
  EXPECT_EQ(TexteItemHF("PRODUITS", 4), "001");
}

// Unlike the test above, AlloueSimulationIFI is not called here: the base total is still written,
// but the rows of the tax comparison are not.
TEST_F(IfiChapters, WithoutItsRecordTheSimulationStopsAfterTheBase) {
  testing::ScriptedHostForTest hote("");
  PrepareImpSimisf("010000011", 1, "OOO", "");
  const std::vector<std::string> lignes = testing::LignesTravail("IMPSIMISF");
  EXPECT_EQ(testing::LignesCode(lignes, "IWTOTSIMISF").size(), 1u);
  EXPECT_TRUE(testing::LignesCode(lignes, "IWSIMISFACT").empty());
}

}  // namespace
}  // namespace velmora
