#include "exchange/tax/return_computation.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

#include "exchange/outside/call_layer.h"
#include "exchange/outside/ovd_fixture.h"
#include "foundation/database/fixtures.h"

namespace velmora {
namespace {

using testing::kClientOvd;
using Cases = std::vector<std::pair<DR_2042, double>>;
using Sorties = std::map<int, int32_t>;

class ReturnComputation : public testing::OvdTest {
 protected:
  void SetUp() override {
    OvdTest::SetUp();
    Charge2024();
  }

  // A fresh declaration of those boxes computed for a household of that
  // status; the output boxes afterwards.
  static bool Calcule(const std::string& situation, int enfants, const Cases& cases) {
    Foyer(situation);
    ReinitialiseSituationFoyer();
    NbEnfantsF = static_cast<int16_t>(enfants);
    DebuteCalculOvd("2024", true);
    for (const auto& [box, v] : cases) AffecteCaseEntreeOvd(box, v);
    return CalculeImpotOvd(kClientOvd, "2024", 0);
  }

  // The sample installation's own scale and parameters, every campaign.
  static void ChargeTablesDeLInstallation() {
    for (const char* f : {"BARIMPOT", "PARAMIR"}) {
      std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/sample/fixtures/" + f + ".txt");
      std::ostringstream texte;
      texte << in.rdbuf();
      testing::ChargeFixtureOuEchoue(f, texte.str());
    }
  }
};

TEST_F(ReturnComputation, HouseholdsOfThe2024Campaign) {
  struct Cas {
    const char* nom;
    const char* situation;
    int enfants;
    int option;  // 2: capital income at the flat tax
    Cases cases;
    Sorties attendu;
  };
  const Cas cas[] = {
      // 2 x 8 136.23 = 16 272.46 on two parts, 2.5 x 5 166.23 = 12 915.58:
      // the half part's advantage is capped at 1 759.
      {"married, one child, salaries", "M", 1, 1, {{DR_1AJ, 62000}, {DR_1BJ, 48000}},
       {{1290, 99000}, {976, 250}, {746, 14513}, {1786, 3000}, {1788, 14513}, {1803, 99000},
        {407, 11000}, {404, 0}}},
      // 10 306 x 0.11 = 1 133.66; décote 873 - 0.4525 x 1 133.66 = 360.02.
      {"single, pension", "C", 0, 1, {{DR_1AS, 24000}},
       {{1290, 21600}, {746, 1134}, {404, 360}, {1788, 774}, {403, 21600}, {172, 2400},
        {976, 100}, {1786, 1100}}},
      // 12.8 % flat tax, paid by the credit; 17.2 % of levies.
      {"single, dividends at the flat tax", "C", 0, 2, {{DR_2DC, 10000}, {DR_2CK, 1280}},
       {{1290, 0}, {1380, 1280}, {297, 1720}, {310, 1280}, {1788, 0}}},
      // Non-commercial micro regime: 34 % allowance.
      {"single, micro BNC", "C", 0, 1, {{DR_5HQ, 50000}},
       {{1290, 33000}, {746, 3186}, {1788, 3186}, {297, 0}}},
      {"single, property real regime", "C", 0, 1, {{DR_4BA, 9600}, {DR_4BD, 1600}},
       {{1290, 8000}, {297, 1376}, {1788, 0}}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    OptionFiscaleDossier = c.option;
    ASSERT_TRUE(Calcule(c.situation, c.enfants, c.cases));
    for (const auto& [box, v] : c.attendu) EXPECT_EQ(LitCaseSortieOvd(box), v) << "box " << box;
  }
}

TEST_F(ReturnComputation, TheRecordTakesTheOutputs) {
  ASSERT_TRUE(Calcule("M", 1, {{DR_1AJ, 62000}, {DR_1BJ, 48000}, {DR_4BA, 1000}}));
  EXPECT_DOUBLE_EQ(CalculImpot.RevenuImposable, 100000);
  EXPECT_FLOAT_EQ(CalculImpot.NombreParts, 2.5f);
  EXPECT_FLOAT_EQ(CalculImpot.TauxMarginal, 0.30f);
  // 172 of levies on 1 000 split 9.2 / 0.5 / 7.5.
  EXPECT_NEAR(CalculImpot.PartCSG, 92, 1e-9);
  EXPECT_NEAR(CalculImpot.PartCRDS, 5, 1e-9);
  EXPECT_NEAR(CalculImpot.PartPrelevementSolidarite, 75, 1e-9);
  EXPECT_NEAR(CalculImpot.TotalAPayer, CalculImpot.ImpotNet + 172, 1e-9);
}

TEST_F(ReturnComputation, DeductionFloorsAndCaps) {
  struct Cas {
    const char* nom;
    Cases cases;
    Sorties attendu;
  };
  const Cas cas[] = {
      // Floor 495, never above the salary itself; 1GB counts with 1AJ.
      {"small salaries", {{DR_1AJ, 3000}, {DR_1BJ, 300}}, {{407, 795}, {1803, 2505}}},
      {"salary cap", {{DR_1AJ, 200000}, {DR_1GB, 10000}}, {{407, 14171}, {1803, 195829}}},
      // Floor 442 per person (CGI art. 158-5-a, 2023 incomes); the household cap 4 321.
      {"small pension", {{DR_1AS, 2000}}, {{172, 442}, {403, 1558}}},
      {"pension cap", {{DR_1AS, 30000}, {DR_1BS, 20000}, {DR_1BO, 5000}}, {{172, 4321}, {403, 50679}}},
      // 70 / 50 / 40 / 30 %.
      {"annuities", {{DR_1AW, 1000}, {DR_1BW, 1000}, {DR_1CW, 1000}, {DR_1DW, 1000}}, {{1297, 1900}, {1290, 1900}}},
      // Allowance at least 305, at most the receipts.
      {"micro floor", {{DR_5KO, 400}, {DR_5KP, 200}, {DR_5XB, 1000}}, {{1290, 95 + 0 + 130}}},
      // 60 % of dividends plus interest, less the deductible expenses.
      {"capital under the scale", {{DR_2DC, 10000}, {DR_2TR, 2000}, {DR_2CA, 500}}, {{1290, 7500}, {1380, 0}, {297, 2064}}},
      // Levies spare income already taxed; property at 70 % under the micro regime.
      {"levies", {{DR_2TR, 5000}, {DR_2CG, 1000}, {DR_2BH, 1000}, {DR_4BE, 10000}}, {{297, 1720}, {1290, 12000}}},
      {"property deficit", {{DR_4BA, 1000}, {DR_4BD, 3000}, {DR_4BC, 500}, {DR_1AJ, 10000}}, {{1290, 8500}, {297, 0}}},
      // Without a centre: x the coefficient of 2023 incomes (1: no longer raised).
      {"real-regime profits", {{DR_5KC, 20000}, {DR_5QI, 10000}, {DR_5KI, 5000}, {DR_5HF, 4000}}, {{1290, 31000}}},
      // A professional deficit comes off the salaries; a non-professional one only
      // off its own kind.
      {"professional deficit", {{DR_1AJ, 20000}, {DR_5KL, 3000}}, {{1290, 15000}}},
      {"non-professional deficit", {{DR_1AJ, 20000}, {DR_5NC, 1000}, {DR_5NF, 3000}, {DR_5JG, 2000}, {DR_5SP, 500}},
       {{1290, 18000 + 0 + 1500}}},
      // 61 + 153 + 183, and half of each for shared custody.
      {"children in education", {{DR_1AJ, 40000}, {DR_7EA, 1}, {DR_7EC, 1}, {DR_7EF, 1}, {DR_7EB, 1}, {DR_7ED, 1}, {DR_7EG, 2}},
       {{1381, 397 + 30 + 77 + 183}}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_TRUE(Calcule("C", 0, c.cases));
    for (const auto& [box, v] : c.attendu) EXPECT_EQ(LitCaseSortieOvd(box), v) << "box " << box;
  }
}

TEST_F(ReturnComputation, TheCallersRecordIsLeftAlone) {
  CalculImpot.RevenuImposable = 123;
  ASSERT_TRUE(Calcule("C", 0, {{DR_1AJ, 30000}}));
  DebuteCalculOvd("2024", false);
  CalculImpot.RevenuImposable = 456;
  ASSERT_TRUE(BibliothequeCalcul()->Lancement(1));
  EXPECT_DOUBLE_EQ(CalculImpot.RevenuImposable, 456);
  EXPECT_EQ(LitCaseSortieOvd(1290), 27000);
}

// The same households on the sample installation's own 2024 tables.
TEST_F(ReturnComputation, TheSampleTablesGiveTheSameFigures) {
  ChargeTablesDeLInstallation();
  ASSERT_TRUE(Calcule("M", 1, {{DR_1AJ, 62000}, {DR_1BJ, 48000}}));
  EXPECT_EQ(LitCaseSortieOvd(1290), 99000);
  EXPECT_EQ(LitCaseSortieOvd(1788), 14513);
  ASSERT_TRUE(Calcule("C", 0, {{DR_1AS, 24000}}));
  EXPECT_EQ(LitCaseSortieOvd(404), 360);
  EXPECT_EQ(LitCaseSortieOvd(1788), 774);
  ASSERT_TRUE(Calcule("C", 0, {{DR_1AS, 3000}}));
  EXPECT_EQ(LitCaseSortieOvd(172), 442);  // the 2024 campaign floor
}

// Dividends at the flat tax and property income: the levies are 17.2 % of
// both up to the incomes of 2025 (campaign 2026): 17.2 % x (10 000 + 8 000)
// = 3 096; from the incomes of 2026 the CSG on investment income is 10.6 %
// (social security finance law for 2026, art. 12), property income keeps
// 9.2 %: 18.6 % x 10 000 + 17.2 % x 8 000 = 1 860 + 1 376 = 3 236.
TEST_F(ReturnComputation, LeviesOnDividendsRiseWithTheIncomesOf2026) {
  ChargeTablesDeLInstallation();
  const struct {
    const char* campagne;
    int32_t prelevements;
  } cas[] = {{"2026", 3096}, {"2027", 3236}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.campagne);
    std::ofstream(installation_.path() + "/registry.ini")
        << "[Donnees]\nAnneeFiscale=" << c.campagne << "\n";
    OptionFiscaleDossier = 2;
    Foyer("C");
    ReinitialiseSituationFoyer();
    DebuteCalculOvd(c.campagne, true);
    for (const auto& [box, v] : Cases{{DR_2DC, 10000}, {DR_2CK, 1280}, {DR_4BA, 9600}, {DR_4BD, 1600}})
      AffecteCaseEntreeOvd(box, v);
    ASSERT_TRUE(CalculeImpotOvd(kClientOvd, c.campagne, 0));
    EXPECT_EQ(LitCaseSortieOvd(297), c.prelevements);
  }
}

// Each campaign of the sample installation: a small pension gets the floor
// per pensioner, two large ones the household cap (CGI art. 158-5-a).
TEST_F(ReturnComputation, EachCampaignsPensionFloorAndCap) {
  ChargeTablesDeLInstallation();
  struct Cas { int campagne; int32_t plancher, plafond; };
  const Cas cas[] = {
      {2015, 379, 3707}, {2016, 379, 3711}, {2017, 379, 3715}, {2018, 383, 3752},
      {2019, 389, 3812}, {2020, 393, 3850}, {2021, 394, 3858}, {2022, 400, 3912},
      {2023, 422, 4123}, {2024, 442, 4321}, {2025, 450, 4399},
      {2026, 454, 4439},  // 4 399 x 1.009, to the nearest euro
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.campagne);
    const std::string campagne = std::to_string(c.campagne);
    std::ofstream(installation_.path() + "/registry.ini")
        << "[Donnees]\nAnneeFiscale=" << campagne << "\n";
    Foyer("M");
    ReinitialiseSituationFoyer();
    DebuteCalculOvd(campagne, true);
    AffecteCaseEntreeOvd(DR_1AS, 1000);
    ASSERT_TRUE(CalculeImpotOvd(kClientOvd, campagne, 0));
    EXPECT_EQ(LitCaseSortieOvd(172), c.plancher);
    DebuteCalculOvd(campagne, true);
    AffecteCaseEntreeOvd(DR_1AS, 60000);
    AffecteCaseEntreeOvd(DR_1BS, 60000);
    ASSERT_TRUE(CalculeImpotOvd(kClientOvd, campagne, 0));
    EXPECT_EQ(LitCaseSortieOvd(172), c.plafond);
  }
}

}  // namespace
}  // namespace velmora
