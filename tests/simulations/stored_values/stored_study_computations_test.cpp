// Every stored study of the sample whose kind has a computation holds the
// figures the program's engines give from its inputs: a figure typed by hand
// or left by an earlier state of the program fails here, named by study and
// field. velmora-recompute writes them again.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/database/database_fixture.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/stored_computations.h"
#include "simulations/disposal/partnership_sale_computation.h"

namespace velmora {
namespace {

class CalculsEtudesStockees : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    EnregistreRecalculsCessionAssocie();
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/sample/fixtures/PRODUITS.txt");
    std::ostringstream texte;
    texte << in.rdbuf();
    std::string erreur;
    ASSERT_TRUE(ChargeFixture("PRODUITS", texte.str(), &erreur)) << erreur;
  }
  void TearDown() override {
    ReinitialiseRecalculsEtudes();
    BaseHFTest::TearDown();
  }
};

TEST_F(CalculsEtudesStockees, TheSamplesStudiesHoldTheFiguresOfTheEngines) {
  int recalculees = 0;
  for (const std::vector<uint8_t>& etude : EtudesStockees()) {
    const auto ecarts = EcartsEtudeStockee(etude);
    if (!ecarts) continue;
    ++recalculees;
    const std::string nom(reinterpret_cast<const char*>(etude.data() + 1), 8);
    for (const EcartCalcul& e : *ecarts)
      ADD_FAILURE() << nom << " " << std::string(reinterpret_cast<const char*>(etude.data() + 19), 9)
                    << " @" << e.offset << " " << e.champ << ": stored " << e.stocke
                    << ", computed " << e.calcule;
  }
  // GARNIER's two partnership sales at least.
  EXPECT_GE(recalculees, 2);
}

}  // namespace
}  // namespace velmora
