// The real program on a fresh copy of the sample installation, running
// scenarios/takeover-older.txt: GARNIER's takeovers by natural persons,
// through a holding under tax integration and of the hardware shop, then
// DURAND's family takeover, printed with "Anciennes impressions" ticked.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/test_files.h"
#include "e2e/printed_study.h"
#include "e2e/program_run.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

class OlderTakeoverRun : public testing::ScenarioImprime {};

TEST_F(OlderTakeoverRun, EachTakeoverStudyPrintsItsRowsInTheOlderLayout) {
  ASSERT_EQ(Lance("takeover-older.txt"), 0);
  VerifieFinNormale();
  const std::string garnier = install / "reprise-ancienne.pdf";
  ASSERT_TRUE(fs::exists(garnier)) << Transcript();
  // Three studies of 6, 5 and 9 pages, each opening on its cover.
  EXPECT_EQ(testing::InfoPdf(garnier, "Pages"), "20");
  testing::VerifieMiseEnPageEtude(garnier + ".pages");
  // Lucie's 64 250 of dividends (the target's 80 000 after its corporate
  // tax of 15 % x 42 500 + 25 % x 37 500) leave her 44 075 a year after the
  // 31.4 % of flat tax and levies of the dividends received from 2026, which
  // repay 268 711 over 84 monthly instalments of 3 673 at 4 %; she brings
  // 131 289 of her own; the holding: her 150 000 and the fund's
  // 50 000, the columns' whole totals 100 and 200 000, the senior loan's
  // 33 254 of interest, a first-year return of 23.84 % against 4.00 % (the
  // target's profit taxed once, in the group: its distributable 80 000 + its
  // own tax of 23 250, 42 500 x 15 % + 67 500 x 25 %, - the group's 22 250 -
  // 8 000 - 25 321.92 = 47 678.08 on 200 000); the
  // shop, sold to the seller's daughter: the close-relative allowance of
  // 300 000 leaves no duties on its 300 000, so its 2025 row has 320 000 of
  // sales less 250 000 + 18 992 + 9 303 + 3 868 = 282 163 of charges (the
  // contributions and CSG on one single base of 2025, the basic pension
  // 17.87 % up to the ceiling, the family allowances' rate unrounded,
  // the CSG on that same base), a fiscal result of 37 837,
  // and the detail's social charges on 58 000 + 60 000 + the first eight
  // years' results = 475 530 (the euros printed, added).
  testing::TrouveDansLOrdre(
      testing::RunCommand("pdftotext '" + garnier + "' -"),
      {"64 250", "GARNIER Lucie", "CAPACITE D'ENDETTEMENT", "64 250", "44 075", "268 711",
       "131 289", "Tableau d'amortissement (GARNIER Lucie)", "3 673", "régime d'intégration fiscale",
       "LES REPRENEURS", "150 000", "200 000", "33 254", "23,84", "(4,00 %)",
       "REPRISE D'UNE ENTREPRISE INDIVIDUELLE", "Abattement de 300 000", "320 000", "282 163",
       "37 837", "475 530"});

  // Julien, her nephew, is outside her family group; his 60 000 of
  // dividends a year, received the year after their profit's, repay the
  // vendor credit of 100 000 at 3 %: 41 160 a year after 31.4 %, 61 840
  // owed after the first year, 61 840 - 41 160 + 1 855 = 22 535 after the
  // second, paid off in the third with 22 535 x 1.03 = 23 211; 5 531 of
  // interest in all. The text gives the table column by column.
  const std::string durand = install / "reprise-familiale-ancienne.pdf";
  ASSERT_TRUE(fs::exists(durand)) << Transcript();
  EXPECT_EQ(testing::InfoPdf(durand, "Pages"), "5");
  testing::VerifieMiseEnPageEtude(durand + ".pages");
  testing::TrouveDansLOrdre(testing::RunCommand("pdftotext '" + durand + "' -"),
                            {"Julien ROUX (neveu) n'appartient pas", "41 160", "41 160",
                             "23 211", "61 840", "22 535", "5 531",
                             "Réinvestissement du crédit-vendeur"});
}

}  // namespace
}  // namespace velmora
