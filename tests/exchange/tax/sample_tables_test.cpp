// The income-tax engine on the sample installation's own tables: the scale
// figures a reader can find in the published finance laws.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "calc/dossier_fixture.h"
#include "exchange/tax/income_tax_engine.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/work_areas.h"

namespace velmora {
namespace {

class SampleTaxTables : public testing::DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    AlloueZonesGlobales();
    ReinitialiseCalculImpot();
    ReinitialiseSituationFoyer();
    ReinitialiseEtatMenage();
    for (const char* f : {"BARIMPOT", "PARAMIR"}) {
      std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/sample/fixtures/" + f + ".txt");
      std::ostringstream texte;
      texte << in.rdbuf();
      std::string erreur;
      ASSERT_TRUE(ChargeFixture(f, texte.str(), &erreur)) << erreur;
    }
  }
  void TearDown() override {
    ReinitialiseEtatMenage();
    LibereZonesGlobales();
    RazZoneCalcul();
    DossierTest::TearDown();
  }
};

// One part, before any décote: 2025 campaign = 2024 finance law on 2024
// incomes (11 497 / 29 315 / 83 823 / 180 294), 2024 campaign = 2023 incomes.
TEST_F(SampleTaxTables, ScaleTaxOfOnePartByCampaign) {
  struct Cas {
    const char* campagne;
    double revenu, impot, taux;
  };
  const Cas cas[] = {
      {"2025", 11497, 0, 0},             // top of the 0 % bracket
      {"2025", 29315, 1959.98, 0.11},    // (29 315 - 11 497) x 11 %
      {"2025", 30000, 2165.48, 0.30},    // 1 959.98 + 685 x 30 %
      {"2024", 30000, 2286.23, 0.30},    // 1 925.33 + 1 203 x 30 %
      {"2024", 11294, 0, 0},
  };
  for (const Cas& c : cas) {
    CalculImpot.RevenuImposable = c.revenu;
    CalculeImpotBareme(c.campagne, 1);
    EXPECT_NEAR(CalculImpot.DroitsSimples, c.impot, 0.005) << c.campagne << " " << c.revenu;
    EXPECT_NEAR(CalculImpot.TauxMarginal, c.taux, 1e-6) << c.campagne << " " << c.revenu;
  }
}

// The tax after the décote (CGI art. 197 I-4-a) and the 20 % reduction for
// modest incomes (art. 197 I-4-b as in force for the 2016 to 2019 incomes):
// 20 % up to the threshold (18 500, 18 685, 18 985, 19 176 for one part,
// twice for a couple, + 3 700, 3 737, 3 797, 3 835 per half part beyond),
// then 20 % x (end - income) / (end - threshold) up to the end (20 500,
// 20 705, 21 037, 21 248, likewise raised). Nothing before or after.
TEST_F(SampleTaxTables, DecoteAndModestIncomesReductionByCampaign) {
  struct Cas {
    const char* campagne;
    bool couple;
    float parts;
    double revenu, apresDecote, reduction, net;
  };
  const Cas cas[] = {
      // (16 000 - 9 700) x 14 % = 882; 1 165 - 0.75 x 882 = 503.50.
      {"2016", false, 1, 16000, 378.50, 0, 378.50},
      // 740.60 - (1 165 - 0.75 x 740.60); 20 %.
      {"2017", false, 1, 15000, 131.05, 26.21, 104.84},
      // 1 370.60 - 137.05; 20 % x (20 500 - 19 500) / 2 000.
      {"2017", false, 1, 19500, 1233.55, 123.355, 1110.195},
      // 727.02 - 631.735; 20 %.
      {"2018", false, 1, 15000, 95.285, 19.057, 76.228},
      // 2 x 1 287.02 - (1 939 - 0.75 x 2 574.04); 20 % x (41 410 - 38 000) / 4 040.
      {"2018", true, 2, 38000, 2565.57, 2565.57 * 0.2 * 3410 / 4040, 2565.57 * (1 - 0.2 * 3410 / 4040)},
      // 3 parts: 1 415.12 - 908.66, under 37 970 + 2 x 3 797; 20 %.
      {"2019", true, 3, 40000, 506.46, 101.292, 405.168},
      // 1 405.04 - 142.22; 20 % x (21 037 - 20 000) / 2 052.
      {"2019", false, 1, 20000, 1262.82, 1262.82 * 0.2 * 1037 / 2052, 1262.82 * (1 - 0.2 * 1037 / 2052)},
      // (20 000 - 10 064) x 14 % = 1 391.04; 1 208 - 0.75 x 1 391.04 = 164.72;
      // then 20 % x (21 248 - 20 000) / 2 072.
      {"2020", false, 1, 20000, 1226.32, 1226.32 * 0.2 * 1248 / 2072, 1226.32 * (1 - 0.2 * 1248 / 2072)},
      // 831.04 - 584.72; 20 %.
      {"2020", false, 1, 16000, 246.32, 49.264, 197.056},
      // A widowed parent of one: 2.5 parts on one part's threshold, 19 176 +
      // 3 x 3 835 = 30 681 to 32 753; 817.60 - (1 208 - 0.75 x 817.60).
      {"2020", false, 2.5f, 31000, 222.80, 222.80 * 0.2 * 1753 / 2072, 222.80 * (1 - 0.2 * 1753 / 2072)},
      // (16 000 - 10 084) x 11 % = 650.76; 779 - 0.4525 x 650.76.
      {"2021", false, 1, 16000, 166.22881, 0, 166.22881},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.campagne) + " " + std::to_string(c.revenu));
    ReinitialiseCalculImpot();
    SituationCouple = c.couple ? 1 : 0;
    CalculImpot.RevenuImposable = c.revenu;
    CalculImpot.NombreParts = c.parts;
    CalculeImpotBrutIR("01000012", c.campagne);
    CalculeImpotNetIR("01000012", c.campagne);
    EXPECT_FALSE(CalculImpot.PlafonnementApplique);
    EXPECT_NEAR(CalculImpot.DroitsSimples - CalculImpot.Decote, c.apresDecote, 0.005);
    EXPECT_NEAR(CalculImpot.ReductionRevenusModestes, c.reduction, 0.005);
    EXPECT_NEAR(CalculImpot.ImpotNet, c.net, 0.005);
  }
}

// A reference income of its own decides the reduction in place of the
// taxable income: one part ends it at 21 248 in 2020.
TEST_F(SampleTaxTables, TheReferenceIncomeDecidesTheReduction) {
  CalculImpot.RevenuImposable = 16000;
  CalculImpot.RevenuReference = 21248;
  CalculImpot.NombreParts = 1;
  CalculeImpotBrutIR("01000012", "2020");
  EXPECT_EQ(CalculImpot.ReductionRevenusModestes, 0);
  CalculImpot.RevenuReference = 18000;
  CalculeImpotBrutIR("01000012", "2020");
  EXPECT_NEAR(CalculImpot.ReductionRevenusModestes, 49.264, 0.005);
}

}  // namespace
}  // namespace velmora
