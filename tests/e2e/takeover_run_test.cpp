// The real program on a fresh copy of the sample installation, running
// scenarios/takeover.txt: GARNIER's takeover by natural persons, then
// DURAND's family takeover on a vendor credit, each ticked in the print
// wizard's list and exported as its own PDF.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "common/scratch_folder.h"
#include "common/test_files.h"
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
  // Julien's 60 000 of dividends, 42 000 after the flat tax, repay the
  // vendor credit: 61 000 owed with the interest after the first year,
  // 20 830 after the second.
  testing::TrouveDansLOrdre(Verifie(install / "reprise-familiale.pdf", "6"),
                            {"PAR LE GROUPE FAMILIAL", "42 000", "61 000", "20 830",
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

}  // namespace
}  // namespace velmora
