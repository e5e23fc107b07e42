#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/current_dossier.h"
#include "simulations/products/producers.h"
#include "simulations/products/register.h"
#include "wizard/collect/producer_table.h"
#include "simulations/products/product_fixture.h"

namespace velmora {
namespace {

using testing::ProduitsTest;

class DeferredPaymentTest : public ProduitsTest {
 protected:
  void SetUp() override {
    ProduitsTest::SetUp();
    CodeDossierCourant = "010000011";
  }
  void TearDown() override {
    ReinitialiseCodeDossierCourant();
    ProduitsTest::TearDown();
  }
};

TEST_F(DeferredPaymentTest, TheWindowsFieldsBecomeTheHeaderAndTwentyFiveRows) {
  testing::ScriptedHostForTest hote(R"(window SAIPAYDIF
  set DROITS = 12000
  set DATEDON = 20250101
  set MONTANT1 = "1,5"
  set TOTALCAL = 13500
  set TAUXINT = 1.2
  set DATE,1 = 20250701
  set CAPREST,1 = 12000
  set TOTALDU,1 = 1272
  key TF0
window SAIPAYDIF
  key TF0
window SAIPAYDIF
  key ESC
)");
  SaisitPaiementDiffere();
  EXPECT_TRUE(hote.scenario().AtEnd());
  const std::string cle = "20250101100000";
  const std::vector<std::string> lignes = testing::LignesInterfa(cle);
  // Two runs under the same key (the clock stands still) leave one set.
  ASSERT_EQ(lignes.size(), 27u);
  EXPECT_EQ(Lignes(cle, "IWTYPIMP"),
            std::vector<std::string>{"IWTYPIMP|||IMPPDIFF,1,12000,20250101,1 5,13500,1.2"});
  EXPECT_EQ(Lignes(cle, "IWNUMCLI"), std::vector<std::string>{"IWNUMCLI|||010000011,20250101"});
  const std::vector<std::string> echeances = Lignes(cle, "IWESSAIWIXU");
  ASSERT_EQ(echeances.size(), 25u);
  EXPECT_EQ(echeances[0], "IWESSAIWIXU|00001||20250701,12000,,,,1272");
  EXPECT_EQ(echeances[24], "IWESSAIWIXU|00025||,,,,,");
}

TEST_F(DeferredPaymentTest, TheWizardsBranchRunsTheProducerUnderItsKey) {
  RegisterProductProducers();
  testing::ScriptedHostForTest hote("");
  const Producteur* p = TrouveProducteur("CollecteImpPdiff");
  ASSERT_NE(p, nullptr);
  AppelProducteur appel;
  appel.cleImpression = "20250101100009";
  (*p)(appel);
  EXPECT_EQ(testing::LignesInterfa("20250101100009").size(), 27u);
  ReinitialiseProducteurs();
}

}  // namespace
}  // namespace velmora
