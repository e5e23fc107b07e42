// The sample installation's holding and sole-proprietorship takeover
// studies as their producers write them: the rows the report tests print
// from. The holding rows were read against the README's figures before they
// were kept (Lucie's 150 000 and the fund's 50 000, the senior loan of
// 200 000 at 4 % over 7 years, the first year's 47 678 of cash).
#include <gtest/gtest.h>

#include <string>

#include "simulations/business/sample_business_fixture.h"
#include "simulations/business/takeover_common.h"
#include "simulations/business/takeover_holding_integration.h"
#include "simulations/business/takeover_sole_proprietorship.h"

namespace velmora::testing {
namespace {

constexpr const char* kJob = "20250101120000";

class TakeoverDumps : public EchantillonEntreprise {
 protected:
  void SetUp() override {
    EchantillonEntreprise::SetUp();
    OublieTravauxReprise();
  }
  void TearDown() override {
    OublieTravauxReprise();
    EchantillonEntreprise::TearDown();
  }
  static std::string Dump() { return EchantillonEntreprise::Dump(kJob); }
};

TEST_F(TakeoverDumps, GarnierHoldingUnderTaxIntegration) {
  PrepareImpSimH1("REPREN          010000051001", kJob);
  CompareAuGolden(std::string(VELMORA_SOURCE_DIR) +
                      "/tests/simulations/business/golden/garnier_holding.txt",
                  Dump());
}

TEST_F(TakeoverDumps, GarnierShopTakenOver) {
  PrepareImpSimEI("REPREN2         010000051001", kJob);
  CompareAuGolden(std::string(VELMORA_SOURCE_DIR) +
                      "/tests/simulations/business/golden/garnier_shop.txt",
                  Dump());
}

}  // namespace
}  // namespace velmora::testing
