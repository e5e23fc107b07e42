// The sample installation's change-of-legal-form studies as their producers
// write them: the rows the legal-form report tests print from.
#include <gtest/gtest.h>

#include <string>

#include "common/sample_installation.h"
#include "calc/dossier_fixture.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/fixtures.h"
#include "foundation/text/wording.h"
#include "simulations/business/dismembered_shares.h"
#include "simulations/business/selarl_rows.h"
#include "simulations/print_rows_support.h"

namespace velmora::testing {
namespace {

constexpr const char* kJobSelarl = "20250101130000";

class SelarlDumps : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(testing::ChargeEchantillon2025(dossier.chemin()));
  }
  void TearDown() override {
    ReinitialiseDateSimulation();
    ReinitialiseDeviseCourante();
    BaseHFTest::TearDown();
  }
  static std::string Dump() {
    std::string t;
    for (const std::string& l : LignesInterfa(kJobSelarl)) t += l + "\n";
    return t;
  }
  static std::string Golden(const char* nom) {
    return std::string(VELMORA_SOURCE_DIR) + "/tests/simulations/business/golden/" + nom;
  }
};

TEST_F(SelarlDumps, GarnierPracticeSoldToItsSelarl) {
  PrepareImpSelarl("SIM_SEL1        010000051001", kJobSelarl);
  CompareAuGolden(Golden("garnier_selarl_sale.txt"), Dump());
}

TEST_F(SelarlDumps, GarnierPracticeContributedToItsSelarl) {
  PrepareImpSelarl2("SIM_SEL3        010000051001", kJobSelarl);
  CompareAuGolden(Golden("garnier_selarl_contribution.txt"), Dump());
}

TEST_F(SelarlDumps, GarnierSaleAndContributionSideBySide) {
  PrepareImpSelarl3("SIM_SEL1        010000051001", kJobSelarl);
  CompareAuGolden(Golden("garnier_selarl_synthesis.txt"), Dump());
}

// Michel, 59 on the work date, keeps the usufruct of 100 000: 50 % by the
// scale, 50 000 each way.
TEST_F(SelarlDumps, GarnierSharesDismembered) {
  PrepareImpSelDembr("PUDEMEMB        010000051001", kJobSelarl);
  const std::string dump = Dump();
  EXPECT_NE(dump.find(",59,100000,"), std::string::npos) << dump;
  EXPECT_NE(dump.find(",50 000 \x80,50 000 \x80,50.00,50.00,"), std::string::npos) << dump;
  CompareAuGolden(Golden("garnier_dismemberment.txt"), Dump());
}

}  // namespace
}  // namespace velmora::testing
