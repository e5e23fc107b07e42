// The real program on a fresh copy of the sample installation, running
// scenarios/takeover.txt: GARNIER's takeover by natural persons, then
// DURAND's family takeover on a vendor credit, each ticked in the print
// wizard's list and exported as its own PDF.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/scratch_folder.h"
#include "common/test_files.h"
#include "e2e/decimal_comma_check.h"
#include "e2e/printed_study.h"
#include "e2e/program_run.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

class TakeoverRun : public testing::ScenarioImprime {
 protected:
  // Every page numbered but the cover, each page laid out within its bands;
  // the study's text as pdftotext reads it.
  std::string Verifie(const std::string& pdf, const char* pages) {
    EXPECT_TRUE(fs::exists(pdf)) << Transcript();
    if (!fs::exists(pdf)) return {};
    EXPECT_EQ(testing::InfoPdf(pdf, "Pages"), pages);
    testing::VerifieMiseEnPageEtude(pdf + ".pages");
    testing::VerifieNumerotation(testing::TextesDesPages(pdf));
    return testing::RunCommand("pdftotext -layout '" + pdf + "' -");
  }
};

TEST_F(TakeoverRun, LuciesLoanAndJuliensVendorCreditPrint) {
  ASSERT_EQ(Lance("takeover.txt"), 0);
  VerifieFinNormale();
  // Lucie's sheet carries her name (a sheet is "Fiche individuelle n" only
  // without its buyer's row): 80 000 of dividends less 30 % of flat tax and
  // levies leave her 56 000 a year; she borrows 300 000, repaid by 84
  // monthly instalments of 4 100.64, and brings 100 000 of her own.
  testing::TrouveDansLOrdre(
      Verifie(install / "reprise.pdf", "7"),
      {"PAR DES PERSONNES PHYSIQUES", "GARNIER Lucie", "CAPACITE D'ENDETTEMENT", "80 000",
       "24 000", "Disponible", "56 000", "300 000", "100 000",
       "Tableau d'amortissement (GARNIER Lucie)", "4 101"});
  // Julien's 60 000 of dividends, 42 000 after the flat tax of 2025 (12.8 %
  // + 17.2 %), repay the vendor credit: 61 000 owed with the interest after
  // the first year; those of 2026 bear 12.8 % + 18.6 %, 41 160, so 19 840 +
  // 1 830 = 21 670 after the second.
  testing::TrouveDansLOrdre(Verifie(install / "reprise-familiale.pdf", "6"),
                            {"PAR LE GROUPE FAMILIAL", "42 000", "61 000", "21 670",
                             "Réinvestissement du crédit-vendeur"});
}

// The same two studies with "Anciennes impressions" ticked: the older
// covers too keep their adviser's block above the numbered footer.
TEST_F(TakeoverRun, TheOlderLayoutKeepsEachPageWithinItsBands) {
  std::string scenario = testing::ScratchFolder::Read(install / "scenarios/takeover.txt");
  for (size_t p = scenario.find("form Impression\n  click detail_sim"); p != std::string::npos;
       p = scenario.find("form Impression\n  click detail_sim", p + 1))
    scenario.insert(p + std::strlen("form Impression\n"), "  check chkAnciennesImp\n");
  install.Write("scenarios/takeover-older.txt", scenario);
  ASSERT_EQ(Lance("takeover-older.txt"), 0);
  VerifieFinNormale();
  for (const char* pdf : {"reprise.pdf", "reprise-familiale.pdf"}) {
    SCOPED_TRACE(pdf);
    ASSERT_TRUE(fs::exists(install / pdf)) << Transcript();
    testing::VerifieMiseEnPageEtude(install / pdf + ".pages");
    EXPECT_EQ(testing::RunCommand("pdftotext '" + (install / pdf) + "' -").find("PATRIMONIAL"),
              std::string::npos)
        << "the older cover has no dossier heading";
  }
}

// The stored rates, printed as the producers write them in their cells
// until the reports turned the point into a comma. Lucie's loan: 4 % a year,
// no insurance. Julien's vendor credit bears 3 %; the contract it is paid
// into charges 2 % of fees and earns 4 % (4,0000 % net), so the first year's
// 42 000 are worth 42 000 x 0,98 x 1,04 = 42 806. The shop's seller is in
// the 30 % bracket; its buyer borrows at 4 %, without insurance.
TEST_F(TakeoverRun, RatesPrintWithADecimalCommaInBothLayouts) {
  const std::vector<std::string> pret = {"au taux annuel de 4,00 %"};
  const testing::LignesAVirgule famille = {
      {"Taux de rémunération du crédit-vendeur : 3,00 %"},
      {"2025", "67", "42 000", "2,00", "4,00", "4,0000", "42 806"}};
  testing::VerifieDecimalesAVirgule(
      {{"takeover.txt", "reprise.pdf",
        {{"Taux de l'emprunt", "4,00 %"}, {"Taux de l'assurance", "0,00 %"}, pret}},
       {"takeover.txt", "reprise-familiale.pdf", famille},
       {"takeover-holding.txt", "reprise-holding.pdf",
        {{"TMI", ":", "30,00 %"}, {"Taux de l'emprunt", "4,00 %"}}},
       {"takeover-older.txt", "reprise-ancienne.pdf",
        {{"Taux de l'emprunt", "4,00 %"}, pret, {"TMI", ":", "30,00 %"},
         {"Taux de l'assurance décès", "0,00 %"}}},
       {"takeover-older.txt", "reprise-familiale-ancienne.pdf", famille}});
}

}  // namespace
}  // namespace velmora
