// The real program on a fresh copy of the sample installation, running
// scenarios/share-sale.txt: DURAND's stored share sale ticked in the print
// wizard's list of simulations and exported as a PDF in the work folder.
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

class ShareSaleRun : public testing::ScenarioImprime {
 protected:
  std::string Pdf() const { return install / "cession-titres.pdf"; }
};

TEST_F(ShareSaleRun, HerSaleItsTaxAndWhatSheReinvestsPrintIntoOnePdf) {
  ASSERT_EQ(Lance("share-sale.txt"), 0);
  VerifieFinNormale();
  const std::string t = Transcript();
  ASSERT_TRUE(fs::exists(Pdf())) << t;
  EXPECT_EQ(testing::InfoPdf(Pdf(), "Pages"), "8");
  testing::VerifieMiseEnPageEtude(Pdf() + ".pages");
  // The sale studies' divider (page 2) has the two empty footer lines of
  // its frame.
  testing::VerifieNumerotation(testing::TextesDesPages(Pdf()), {2});
  const std::string texte = testing::RunCommand("pdftotext '" + Pdf() + "' -");
  // Gain 1 000 x (400 - 5 - 10); no income tax under the 500 000 fixed
  // allowance; levies 18.6 % of the gain (2025: CSG 10.6 %); the
  // contribution of an exceptional income (CGI art. 223 sexies II) on her
  // 85 500 of taxable income and the gain, 85 500 standing for each of the
  // two years before, which the dossier lacks, as the note under it says:
  // 2 x 3 % x (470 500 / 2 + 85 500 / 2 - 250 000) = 1 680; 73 290 in all;
  // what is left of 400 000 after the tax and 5 000 of fees, 321 710, of
  // which her 300 000 go to the life-insurance contract: 93,25 %. The
  // computation table reads column by column: its labels, then its amounts.
  const char* const attendus[] = {
      "Param\xC3\xA8tres de la cession", "385 000", "Imp\xC3\xB4t PV + PS + CEHR",
      "dont pr\xC3\xA9l\xC3\xA8vements sociaux", "dont contribution hauts revenus", "73 290",
      "71 610", "1 680", "321 710", "hauts revenus liss\xC3\xA9" "e",
      "Affectation du produit de cession", "Contrat d'assurance-vie",
  };
  size_t apres = 0;
  for (const char* attendu : attendus) {
    const size_t p = texte.find(attendu, apres);
    EXPECT_NE(p, std::string::npos) << attendu;
    if (p != std::string::npos) apres = p;
  }
  // Her line and the table's total: 93,25 % and 300 000 each.
  const std::string affectation = texte.substr(texte.find("Affectation du produit de cession"));
  for (const char* montant : {"93,25", "300 000"}) {
    const size_t p = affectation.find(montant);
    ASSERT_NE(p, std::string::npos) << montant;
    EXPECT_NE(affectation.find(montant, p + 1), std::string::npos) << montant;
  }
}

}  // namespace
}  // namespace velmora
