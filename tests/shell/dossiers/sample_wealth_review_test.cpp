// The sample's demo household's whole wealth review, laid out in memory as
// the preview lays it out once every chapter is ticked: the charts of all its
// reports (bars, pies, side by side or alone) stay clear of the page footers,
// whatever the tables above them took.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/canvas_checks.h"
#include "common/scripted_host_support.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/fixtures.h"
#include "platform/clock.h"
#include "reports/current/products/register.h"
#include "reports/current/wealth_review/register.h"
#include "shell/dossiers/dossier_opening.h"
#include "shell/dossiers/dossier_state.h"
#include "shell/shell_fixture.h"
#include "simulations/products/register.h"
#include "simulations/wealth_review/dossier_print.h"
#include "simulations/wealth_review/producers.h"
#include "wizard/wizard_form.h"

namespace velmora {
namespace {

class SampleWealthReview : public testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The chapters' pauses run on the test clock.
    SetTestClock({2025, 1, 1, 10, 0, 0, 0});
  }
  void TearDown() override {
    UseRealClock();
    CodeDossierCourant.clear();
    ShellTest::TearDown();
  }
};

TEST_F(SampleWealthReview, NoChartOfTheDemoStudyRunsIntoAFooter) {
  std::string erreur;
  ASSERT_TRUE(ChargeFixturesDossier(std::string(VELMORA_SOURCE_DIR) + "/sample/fixtures",
                                    dossier.chemin(), &erreur))
      << erreur;
  RegisterWealthReviewProducers();
  RegisterProductProducers();
  RegisterWealthReviewReports();
  RegisterProductReports();
  // The identity kept as it stands stores the partner's records, as the
  // sample's scenario does before its print.
  testing::ScriptedHostForTest hote("window CLIENTIM\n  key RET\n");
  std::string code = "010000011";
  InitialiseEtatDossier(code);
  ASSERT_FALSE(code.empty());
  OuvreDossierClient(code, false);
  ASSERT_EQ(CodeDossierCourant, "010000011");

  TForm1 forme;
  forme.FormShow();
  forme.outslectionner2Click();
  forme.EcritDrapeauxChapitres();
  forme.NettoieInterfa();
  PrepareImpDossier(code);
  forme.GenereSortie();

  int images = 0;
  for (const CanvasPage& page : forme.CanevasSortie.Pages())
    for (const CanvasItem& it : page.items) images += it.kind == CanvasItem::Kind::Picture;
  // Both deaths of both partners, the assets, flows, taxes and retirement:
  // dozens of pages and charts.
  EXPECT_GT(forme.CanevasSortie.PageCount(), 60);
  EXPECT_GT(images, 30);
  EXPECT_EQ(testing::ImagesSurLePied(forme.CanevasSortie), std::vector<std::string>{});
}

}  // namespace
}  // namespace velmora
