// The real program on a fresh copy of the sample installation, running
// scenarios/takeover-holding.txt: two of GARNIER's stored takeover studies,
// the holding under tax integration and Lucie's takeover of the hardware
// shop, ticked in the print wizard's list and exported as one PDF.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/test_files.h"
#include "e2e/printed_study.h"
#include "e2e/program_run.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

class TakeoverHoldingRun : public testing::ScenarioImprime {
 protected:
  std::string Pdf() const { return install / "reprise-holding.pdf"; }
};

TEST_F(TakeoverHoldingRun, TheHoldingAndTheShopPrintIntoOnePdf) {
  ASSERT_EQ(Lance("takeover-holding.txt"), 0);
  VerifieFinNormale();
  ASSERT_TRUE(fs::exists(Pdf())) << Transcript();
  EXPECT_EQ(testing::InfoPdf(Pdf(), "Pages"), "18");
  testing::VerifieMiseEnPageEtude(Pdf() + ".pages");
  testing::VerifieNumerotation(testing::TextesDesPages(Pdf()));
  const std::string texte = testing::RunCommand("pdftotext -layout '" + Pdf() + "' -");
  // The holding: Lucie's 150 000 are 75 % of its 200 000 of equity, the
  // buyers' columns adding to 100 %; then its return on equity. The shop:
  // its 2025 row of the available budget, the fiscal result 26 438 of
  // 320 000 of sales less 293 562 of charges; the calculation detail's
  // social charges on the bases' total 464 629.
  testing::TrouveDansLOrdre(
      texte, {"GARNIER Lucie", "75,0000 %", "150 000", "100,0000 %", "200 000", "Rentabilité",
              "REPRISE D'UNE ENTREPRISE INDIVIDUELLE", "BUDGET DISPONIBLE", "2025", "320 000",
              "293 562", "26 438", "Détail des calculs", "464 629"});
}

}  // namespace
}  // namespace velmora
