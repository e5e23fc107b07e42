/*
 * Checks the boxes for savings, securities and holdings, filled from the LIQUIDIT, VALMOBIL and
 * PARTICIP records. Each run prepares the household for a year and then fills the section, so one
 * set of records can be tried under the rules of several years. Results are read back from the
 * recording library, where a later run overwrites the boxes of an earlier one.
 */
#include "exchange/form2042/capital_income_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "exchange/form2042/form2042_fixture.h"
#include "foundation/database/operations.h"
#include "foundation/settings/rates.h"

namespace velmora {
namespace {

using testing::kClientOvd;
using testing::kCommun;
using testing::kPersonne1;
using testing::kPersonne2;

class CapitalIncomeSection : public testing::Form2042Test {
 protected:
  void Remplit(const std::string& annee = "2023") {
    PrepareFoyerFiscal(kClientOvd, annee, 0, nullptr);
    RemplitRevenusCapitaux2042(kClientOvd, annee, 0, nullptr);
  }
  // A holding of rubric 60002: share held (fraction) and dividend.
  static void Participation(const std::string& code, const std::string& part,
                            const std::string& dividende, const std::string& numero = "001") {
    Ligne("PARTICIP", code, "60002", numero, "0", {{6, part}, {26, dividende}});
  }
};

// Only rubric 14006 reaches 2TR, with its 120; the 80 of 14005 and the 30 of 14017 must appear in
// none of the three boxes.
TEST_F(CapitalIncomeSection, SavingsCountByTheirSubNumber) {
  Ligne("LIQUIDIT", kPersonne1, "14006", "001", "5000", {{6, "120"}});
  Ligne("LIQUIDIT", kPersonne2, "14005", "001", "5000", {{6, "80"}});
  Ligne("LIQUIDIT", kPersonne2, "14017", "002", "5000", {{6, "30"}, {7, "S"}});
  Remplit();
  EXPECT_EQ(Case(DR_2TR), 120);
  EXPECT_EQ(Case(DR_2DH), 0);
  EXPECT_EQ(Case(DR_2EE), 0);
}

// Both records carry number 001, one for each spouse, which makes them one holding of 40 %. Taken
// alone, each 20 % would stay under the limit.
TEST_F(CapitalIncomeSection, HoldingsOfTheCoupleAreJudgedOnTheirCombinedShare) {
  Couple();
  Participation(kPersonne1, "0.2", "1000");
  Participation(kPersonne2, "0.2", "600");
  struct Cas {
    const char* annee;
    int dividendes, autres, credits;
  };
  // 2003: 40 % together is above 35 %: each dividend 1.5-fold in 2TS, half
  // of it credited. 2023: both in 2DC.
  for (const Cas& c : {Cas{"2003", 0, 2400, 800}, Cas{"2023", 1600, 0, 0}}) {
    Remplit(c.annee);
    EXPECT_EQ(Case(DR_2DC), c.dividendes) << c.annee;
    EXPECT_EQ(Case(DR_2TS), c.autres) << c.annee;
    EXPECT_EQ(Case(DR_2AB), c.credits) << c.annee;
  }
  // These read the 2023 run, the last of the loop. At a rate of 12.8 %, 1600 gives 204.8, hence
  // 205.
  EXPECT_EQ(Case(DR_2BH), 1600);
  EXPECT_EQ(Case(DR_2CK), std::lround(DonneTauxPrelevementDividendesCourant() * 1600.0));
}

// Added together, the two shares would make 40 % and move the dividends to 2TS. They stay apart
// because one is held jointly and the other has a different number.
TEST_F(CapitalIncomeSection, AJointHoldingOrASingleOneIsNotCombined) {
  Couple();
  Participation(kCommun, "0.2", "1000");
  Participation(kPersonne1, "0.2", "1000", "002");  // another company
  Remplit("2003");
  EXPECT_EQ(Case(DR_2DC), 3000);  // both at 20 %: 1.5-fold as dividends
  EXPECT_EQ(Case(DR_2TS), 0);
}

// The 7000 belongs to the next code in key order, so a walk going one record too far would add it
// to 2DC. The 60003 record gives 1000 x 0.5 = 500 in 2TR.
TEST_F(CapitalIncomeSection, TheHoldingsWalkEndsAtTheHouseholdsLastRecord) {
  Couple();
  Participation(kPersonne1, "0.3", "100");
  Participation(kPersonne2, "0.3", "100");
  Ligne("PARTICIP", kPersonne2, "60003", "002", "1000", {{6, "0.5"}});
  Participation("010000131", "0.3", "7000");  // the next dossier
  Remplit();
  EXPECT_EQ(Case(DR_2DC), 200);
  EXPECT_EQ(Case(DR_2TR), 500);
}

TEST_F(CapitalIncomeSection, FlatTaxOptionLeavesSecuritiesOutButNotHoldings) {
  Couple();
  Ligne("VALMOBIL", kPersonne1, "13003", "001", "50000", {{6, "900"}, {27, "40"}});
  Ligne("VALMOBIL", kPersonne1, "13001", "002", "50000", {{6, "300"}, {25, "0.5"}, {27, "10"}});
  Participation(kPersonne2, "0.1", "500");
  struct Cas {
    const char* option;
    const char* annee;
    int dividendes, autres, frais, credits;
  };
  // With option 1 in 2023, 2DC is 900 + 500 = 1400 and the costs are 40 + 10 = 50. In 2004 the
  // income is raised 1.5-fold, 1400 to 2100 and 300 to 450. Option 2 leaves only the holding's
  // 500.
  const Cas cas[] = {{"1", "2023", 1400, 300, 50, 0},
                     {"1", "2004", 2100, 450, 50, 1100},  // credits 150 + 450 + 500
                     {"2", "2023", 500, 0, 0, 0}};
  for (const auto& c : cas) {
    // The option is read from the client's CLIPART record, so the previous case's record goes
    // before the new one is added.
    HLitPremier("CLIPART", "CODCLI");
    if (!HEnDehors()) HSupprime("CLIPART");
    Ajoute("CLIPART", {{1, kPersonne1}, {79, c.option}});
    Remplit(c.annee);
    EXPECT_EQ(Case(DR_2DC), c.dividendes) << c.option << c.annee;
    EXPECT_EQ(Case(DR_2TS), c.autres) << c.option << c.annee;
    EXPECT_EQ(Case(DR_2CA), c.frais) << c.option << c.annee;
    EXPECT_EQ(Case(DR_2AB), c.credits) << c.option << c.annee;
  }
  // The CLIPART record of the last case is still in place; with this global at 2, the holding's
  // 500 is expected in 2CG.
  OptionFiscale = 2;
  Remplit();
  EXPECT_EQ(Case(DR_2CG), 500);
}

}  // namespace
}  // namespace velmora
