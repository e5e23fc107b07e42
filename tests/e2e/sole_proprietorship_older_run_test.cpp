// The real program on a fresh copy of the sample installation, running
// scenarios/sole-proprietorship-older.txt: GARNIER's sale of his hardware
// shop and its donation to Lucie printed with "Anciennes impressions"
// ticked.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/scratch_folder.h"
#include "common/test_files.h"
#include "e2e/printed_study.h"
#include "e2e/program_run.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

class OlderSoleProprietorshipRun : public testing::ScenarioImprime {
 protected:
  std::string Pdf() const { return install / "entreprise-individuelle-ancienne.pdf"; }
};

TEST_F(OlderSoleProprietorshipRun, TheSaleAndTheDonationPrintInTheOlderLayout) {
  ASSERT_EQ(Lance("sole-proprietorship-older.txt"), 0);
  VerifieFinNormale();
  ASSERT_TRUE(fs::exists(Pdf())) << Transcript();
  testing::VerifieMiseEnPageEtude(Pdf() + ".pages");
  const std::string texte = testing::RunCommand("pdftotext '" + Pdf() + "' -");
  // The figures of the rows, in the chapters' order: the goodwill's
  // long-term gain of 300 000 - 80 000, the sale's net balance reinvested
  // at 2 %; then the donation, opened on the older layout's text, closing
  // on its cost: the shop is common, each spouse's half under his own
  // allowance, no duties.
  testing::TrouveDansLOrdre(
      texte, {"CESSION D'ENTREPRISE INDIVIDUELLE", "220 000", "291 174", "5 823",
              "Détail de la donation", "celle des plus-values jusqu'ici latentes", "220 000",
              "Donation de la quincaillerie à Lucie", "Coût global de la donation", "0"});
  // Both studies' cover, divider and chapter pages.
  EXPECT_EQ(testing::InfoPdf(Pdf(), "Pages"), "15");
}

}  // namespace
}  // namespace velmora
