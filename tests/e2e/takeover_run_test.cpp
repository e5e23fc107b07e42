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
  // without its buyer's row). The target's 80 000 before its corporate tax
  // of 15 % x 42 500 + 25 % x 37 500 leave 64 250 of dividends, all hers;
  // received from 2026, they bear 31.4 % of flat tax and levies (8 224 +
  // 11 951 = 20 175) and leave her 44 075.50 a year, which repay over 84
  // monthly instalments at 4 %: 44 075.50 / 12 x (1 - (1 + 0.04 / 12)^-84)
  // / (0.04 / 12) = 268 711; she brings 131 289 of her own; the instalment
  // 3 672.96.
  testing::TrouveDansLOrdre(
      Verifie(install / "reprise.pdf", "7"),
      {"PAR DES PERSONNES PHYSIQUES", "131 289", "80 000", "64 250", "GARNIER Lucie",
       "CAPACITE D'ENDETTEMENT", "64 250", "20 175", "Disponible", "44 075", "268 711",
       "s'endetter à hauteur de 268 711", "autofinancement s'élèvera donc à 131 289",
       "Tableau d'amortissement (GARNIER Lucie)", "3 673"});
  // Julien's 60 000 of dividends a year repay the vendor credit of 100 000
  // at 3 %, net of the flat tax of the year they are received, the year
  // after their profit's, as Lucie's: from 2026, 31.4 % (levies on
  // dividends 18.6 %) leaves 41 160, so 100 000 - 41 160 + 3 000 = 61 840
  // owed after the first year, 61 840 - 41 160 + 1 855 = 22 535 after the
  // second, paid off in the third with 22 535 x 1.03 = 23 211; 3 000 +
  // 1 855 + 676 = 5 531 of interest in all. He is her nephew (her heirs' kinship 11010),
  // outside the seller's family group (spouse, ascendants, descendants,
  // brothers and sisters): the exemption of a sale within it does not reach
  // him, and no resale condition is quoted.
  const std::string famille = Verifie(install / "reprise-familiale.pdf", "6");
  testing::TrouveDansLOrdre(famille,
                            {"PAR LE GROUPE FAMILIAL", "Julien ROUX (neveu) n'appartient pas",
                             "150-0 A, I-3", "41 160", "61 840", "41 160", "22 535",
                             "23 211", "5 531", "Réinvestissement du crédit-vendeur"});
  EXPECT_EQ(famille.find("150 OA"), std::string::npos);
  EXPECT_EQ(famille.find("inali"), std::string::npos);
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
// into charges 2 % of fees and earns 4 % (4,0000 % net), so the first
// dividend's 41 160, received and taxed in 2026, are worth 41 160 x 0,98 x
// 1,04 = 41 950 at the end of that year. The shop's seller is in
// the 30 % bracket; its buyer borrows at 4 %, without insurance.
TEST_F(TakeoverRun, RatesPrintWithADecimalCommaInBothLayouts) {
  const std::vector<std::string> pret = {"au taux annuel de 4,00 %"};
  const testing::LignesAVirgule famille = {
      {"Taux de rémunération du crédit-vendeur : 3,00 %"},
      {"2026", "67", "41 160", "2,00", "4,00", "4,0000", "41 950"}};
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
