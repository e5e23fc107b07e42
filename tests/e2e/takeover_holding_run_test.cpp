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
  // buyers' columns adding to 100 %; then its return on equity. The shop,
  // sold to the seller's daughter who commits to run it five years, a shop
  // he bought in 1998: 300 000 less the 300 000 of the close-relative
  // allowance leaves no duties, where the scale gave 3 % x 177 000 +
  // 5 % x 100 000 = 10 310. Its 2025 row of the available budget: the fiscal
  // result 37 837 of 320 000 of sales less 282 163 of charges (250 000 +
  // 18 992 of contributions + 9 303 of interest + 3 868 of deductible CSG,
  // both on the single base of 2025, B = 0.74 x (58 000 + C(B)), the basic
  // pension 17.87 % up to the ceiling from the 2025 incomes, the family
  // allowances' rate unrounded (633.59); CSG 6.8 % of the same base B);
  // the calculation detail's social charges on the bases' total, 58 000 +
  // 60 000 + the first eight years' results = 475 530 (the euros printed,
  // added).
  testing::TrouveDansLOrdre(
      texte, {"GARNIER Lucie", "75,0000 %", "150 000", "100 %", "200 000", "Rentabilité",
              "REPRISE D'UNE ENTREPRISE INDIVIDUELLE", "Abattement de 300 000", "732 ter",
              "BUDGET DISPONIBLE", "2025", "320 000", "282 163", "37 837", "Détail des calculs",
              "475 530"});
}

}  // namespace
}  // namespace velmora
