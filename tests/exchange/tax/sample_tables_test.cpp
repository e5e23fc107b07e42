// The income-tax engine on the sample installation's own tables: the scale
// figures a reader can find in the published finance laws.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "calc/dossier_fixture.h"
#include "exchange/tax/income_tax_engine.h"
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
    for (const char* f : {"BARIMPOT", "PARAMIR"}) {
      std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/sample/fixtures/" + f + ".txt");
      std::ostringstream texte;
      texte << in.rdbuf();
      std::string erreur;
      ASSERT_TRUE(ChargeFixture(f, texte.str(), &erreur)) << erreur;
    }
  }
  void TearDown() override {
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

}  // namespace
}  // namespace velmora
