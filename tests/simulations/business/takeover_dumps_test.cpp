// The sample installation's holding and sole-proprietorship takeover
// studies as their producers write them: the rows the report tests print
// from. The holding rows were read against the README's figures before they
// were kept (Lucie's 150 000 and the fund's 50 000, the senior loan of
// 200 000 at 4 % over 7 years, the first year's 51 928 of cash).
#include <gtest/gtest.h>

#include <string>

#include "calc/dossier_fixture.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/fixtures.h"
#include "foundation/text/wording.h"
#include "simulations/business/takeover_common.h"
#include "simulations/business/takeover_holding_integration.h"
#include "simulations/business/takeover_sole_proprietorship.h"
#include "simulations/print_rows_support.h"

namespace velmora::testing {
namespace {

constexpr const char* kJob = "20250101120000";

class TakeoverDumps : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    std::string erreur;
    ASSERT_TRUE(ChargeFixturesDossier(std::string(VELMORA_SOURCE_DIR) + "/sample/fixtures",
                                      dossier.chemin(), &erreur))
        << erreur;
    DateSimulation = "20250101";
    FixeDevise("Euros");
    OublieTravauxReprise();
  }
  void TearDown() override {
    OublieTravauxReprise();
    ReinitialiseDateSimulation();
    BaseHFTest::TearDown();
  }
  static std::string Dump() {
    std::string t;
    for (const std::string& l : LignesInterfa(kJob)) t += l + "\n";
    return t;
  }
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
