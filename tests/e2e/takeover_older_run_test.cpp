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
  // Lucie borrows 300 000 repaid by 84 monthly instalments of 4 101 and
  // brings 100 000 of her own; the holding: her 150 000 and the fund's
  // 50 000, the columns' whole totals 100 and 200 000, the senior loan's
  // 33 254 of interest, a first-year return of 23.84 % against 4.00 % (the
  // surplus 80 000 + 23 250 of the target's tax, 42 500 x 15 % + 67 500 x
  // 25 %, - 22 250 - 8 000 - 25 321.92 = 47 678.08 on 200 000); the
  // shop, sold to the seller's daughter: the close-relative allowance of
  // 300 000 leaves no duties on its 300 000, so its 2025 row has 320 000 of
  // sales less 250 000 + 18 916 + 9 303 + 3 971 = 282 190 of charges (the
  // contributions and CSG on the single base of 2025), a fiscal result of
  // 37 810, and the detail's social charges on 58 000 + 60 000 + the first
  // eight years' results = 476 019.
  testing::TrouveDansLOrdre(
      testing::RunCommand("pdftotext '" + garnier + "' -"),
      {"GARNIER Lucie", "CAPACITE D'ENDETTEMENT", "300 000", "100 000",
       "Tableau d'amortissement (GARNIER Lucie)", "4 101", "régime d'intégration fiscale",
       "LES REPRENEURS", "150 000", "200 000", "33 254", "23,84", "(4,00 %)",
       "REPRISE D'UNE ENTREPRISE INDIVIDUELLE", "Abattement de 300 000", "320 000", "282 190",
       "37 810", "476 019"});

  // Julien's 60 000 of dividends, 42 000 after the flat tax of 2025, repay
  // the vendor credit: 61 000 owed after the first year; those of 2026 at
  // 31.4 %, 41 160: 21 670 after the second.
  const std::string durand = install / "reprise-familiale-ancienne.pdf";
  ASSERT_TRUE(fs::exists(durand)) << Transcript();
  EXPECT_EQ(testing::InfoPdf(durand, "Pages"), "5");
  testing::VerifieMiseEnPageEtude(durand + ".pages");
  testing::TrouveDansLOrdre(testing::RunCommand("pdftotext '" + durand + "' -"),
                            {"42 000", "61 000", "21 670", "Réinvestissement du crédit-vendeur"});
}

}  // namespace
}  // namespace velmora
