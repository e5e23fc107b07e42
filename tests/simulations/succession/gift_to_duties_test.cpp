// A gift typed on the asset screen reaches the duties of the donor's
// succession through the rebuilt gift rows.
#include <gtest/gtest.h>

#include <string>

#include "common/scripted_host_support.h"
#include "simulations/succession/donation_rebuild.h"
#include "simulations/succession/duties_store.h"
#include "simulations/succession/gift_screens.h"
#include "simulations/succession/succession_fixture.h"

namespace velmora {
namespace {

using namespace testing;

class GiftToDutiesTest : public SuccessionTest {
 protected:
  void SetUp() override {
    SuccessionTest::SetUp();
    ChargeBaremes();
    FixeNaissanceDefunt("19500101");
  }
};

TEST_F(GiftToDutiesTest, AGiftTypedForAChildIsRecalledInA2025Succession) {
  const std::string enfant = AjouteHeritier({.part = 100000});
  const std::string bien = kDefunt + "60001" + "001";
  HRaz("FONCIER");
  EcritReelItemHF("FONCIER", 4, 100000);
  const uint8_t* t = TamponHF("FONCIER");
  const std::vector<uint8_t> actif(t, t + BufferSize("FONCIER"));
  {
    ScriptedHostForTest hote(
        "window LSTSUCC1\n key RET\n"
        "window DONATIONS\n set DATEDON = 20150601\n set EPOQUE = 100000\n"
        " set MTTPPPAT1 = 100000\n key TF0\n"
        "window LSTDON1\n key ESC\n");
    std::string reponse;
    GereListeBiensDonnes("", bien + kDefunt, "FONCIER", reponse, actif.data());
    EXPECT_EQ(reponse, "ESC");
  }
  ASSERT_TRUE(LitEnregistrementExact("BIENSDON", "CODBIEN", bien + enfant + "001"));

  ReconstruitDonations(kDefunt);
  ASSERT_TRUE(LitEnregistrementExact("DONATION", "CODDAT", enfant + "20150601"));
  EXPECT_FLOAT_EQ(ReelItemHF("DONATION", 9, 2), 100000);

  // 9.6 years before the death: the gift used the whole allowance.
  CalculeDroitsHeritier("S", enfant);
  EXPECT_FLOAT_EQ(ItemHeritier(enfant, 29), 100000);
  EXPECT_FLOAT_EQ(ItemHeritier(enfant, 30), 0);
  EXPECT_NEAR(ItemHeritier(enfant, 16), 18194, 0.01);  // 18 194.35, owed in whole euros
}

}  // namespace
}  // namespace velmora
