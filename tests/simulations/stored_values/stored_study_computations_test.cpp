// Every stored study of the sample whose kind has a computation holds the
// figures the program's engines give from its inputs at its dossier's
// situation date: a figure typed by hand or left by an earlier state of the
// program fails here, named by study and field. velmora-recompute writes
// them again.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "common/sample_installation.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/stored_computations.h"
#include "foundation/text/dates.h"
#include "simulations/business/takeover_rows.h"
#include "simulations/disposal/partnership_sale_computation.h"
#include "simulations/disposal/sole_proprietorship_sale_rows.h"
#include "simulations/realestate/property_sale_gain.h"

namespace velmora {
namespace {

class CalculsEtudesStockees : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(testing::ChargeEchantillon2025(dossier.chemin()));
    EnregistreRecalculsCessionAssocie();
    EnregistreRecalculsEntrepriseIndividuelle();
    EnregistreRecalculsCessionImmo();
    EnregistreRecalculsReprises();
  }
  void TearDown() override {
    ReinitialiseRecalculsEtudes();
    ReinitialiseDateSimulation();
    BaseHFTest::TearDown();
  }
};

TEST_F(CalculsEtudesStockees, TheSamplesStudiesHoldTheFiguresOfTheEngines) {
  std::set<std::string> recalculees;
  for (const std::vector<uint8_t>& etude : EtudesStockees()) {
    const auto ecarts = EcartsEtudeStockee(etude);
    if (!ecarts) continue;
    std::string type(reinterpret_cast<const char*>(etude.data() + 1), etude[0]);
    type.resize(8, ' ');
    const std::string nom = type + " " +
                            std::string(reinterpret_cast<const char*>(etude.data() + 19), 9) + " " +
                            std::string(reinterpret_cast<const char*>(etude.data() + 29), 3);
    recalculees.insert(nom);
    for (const EcartCalcul& e : *ecarts)
      ADD_FAILURE() << nom << " @" << e.offset << " " << e.champ << ": stored " << e.stocke
                    << ", computed " << e.calcule;
  }
  // GARNIER's two partnership sales and the shop's sale (the shop's gift
  // is no sale and is left to its own computation); MARTIN's three property
  // sales and their copies in the restructuring simulation; the two
  // takeovers of companies, whose buyers' loans follow their dividends.
  EXPECT_EQ(recalculees,
            (std::set<std::string>{"REPREN   010000021 001", "REPREN   010000051 001",
                                   "SIMCFD00 010000051 001", "SIMCIR00 010000051 001",
                                   "SIMCEEI  010000051 001", "CESSIMMO 010000011 001",
                                   "CESSIMMO 010000011 002", "CESSIMMO 010000011 003",
                                   "CESSIMMO 011000051 001", "CESSIMMO 011000051 002",
                                   "CESSIMMO 011000051 003"}));
  // The date put back after each study.
  EXPECT_EQ(DateSimulation, "20250101");
}

// The stored figure is held against its recomputation: one euro typed by
// hand on a figure of each recomputed study is found and named.
TEST_F(CalculsEtudesStockees, AFigureChangedByHandIsFound) {
  int changees = 0;
  for (std::vector<uint8_t> etude : EtudesStockees()) {
    std::string type(reinterpret_cast<const char*>(etude.data() + 1), etude[0]);
    const std::vector<ChampCalcule>* champs = ChampsCalculesEtude(type);
    if (!champs || champs->empty() || !EcartsEtudeStockee(etude)) continue;
    // A field a study only stores as typed (a takeover buyer's loan on
    // incomplete terms) is an input: the first field it computes is changed.
    bool trouve = false;
    for (const ChampCalcule& c : *champs) {
      std::vector<uint8_t> copie = etude;
      const double stocke = ValeurChampCalcule(copie, c) + 1;
      if (c.genre == GenreChampCalcule::Double) {
        std::memcpy(copie.data() + c.offset, &stocke, sizeof stocke);
      } else {
        const float f = static_cast<float>(stocke);
        std::memcpy(copie.data() + c.offset, &f, sizeof f);
      }
      const auto ecarts = EcartsEtudeStockee(copie);
      ASSERT_TRUE(ecarts.has_value()) << type;
      if (ecarts->empty()) continue;
      ASSERT_EQ(ecarts->size(), 1u) << type;
      EXPECT_EQ((*ecarts)[0].champ, c.champ) << type;
      EXPECT_NEAR((*ecarts)[0].stocke - (*ecarts)[0].calcule, 1, 0.01) << type;
      trouve = true;
      break;
    }
    if (!trouve) continue;
    ++changees;
  }
  EXPECT_EQ(changees, 10);  // the ten studies whose figures are recomputed
}

}  // namespace
}  // namespace velmora
