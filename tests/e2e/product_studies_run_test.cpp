// The real program on a fresh copy of the sample installation, running
// scenarios/products.txt as scripts/run-sample --products does: the demo
// household's three stored product studies ticked in the print wizard's list
// of simulations and exported as one PDF in the work folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/scratch_folder.h"
#include "common/test_files.h"
#include "e2e/printed_study.h"
#include "e2e/program_run.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Pages of the older-layout run of the three studies.
constexpr int kPagesAnciennes = 11;

class ProductStudiesRun : public testing::ScenarioImprime {
 protected:
  std::string Pdf() const { return install / "produits.pdf"; }
};

// The sample's scenario as scripts/run-sample --products runs it.
TEST_F(ProductStudiesRun, TheThreeStoredStudiesPrintInListOrderIntoOnePdf) {
  ASSERT_EQ(Lance("products.txt"), 0);
  VerifieFinNormale();
  const std::string t = Transcript();
  // In the work folder, beside the program folder, as the other studies.
  ASSERT_TRUE(fs::exists(Pdf())) << t;
  EXPECT_FALSE(fs::exists(install / "VELMORA/produits.pdf"));
  const std::string info = testing::RunCommand("pdfinfo '" + Pdf() + "'");
  const size_t pages = info.find("Pages:");
  ASSERT_NE(pages, std::string::npos) << info;
  EXPECT_EQ(std::atoi(info.c_str() + pages + 6), 11) << info;
  testing::VerifieMiseEnPageEtude(Pdf() + ".pages");
  testing::VerifieNumerotation(testing::TextesDesPages(Pdf()));
  const std::string texte = testing::RunCommand("pdftotext '" + Pdf() + "' -");
  // List order: the single premium with withdrawals (97 000 invested at 3 %
  // for 10 years, 1.02^9 of inflation), the free payments (10 000 less 2 %
  // of fees, 3 % a year) and the partial surrenders.
  const char* const attendus[] = {
      "Versement unique - Sortie en retraits partiels",
      "atteindrait 130 360 euros",
      "Le capital terme en euros constants serait de 109 079 euros.",
      "8 000 \xE2\x82\xAC constants, soit 9 752 \xE2\x82\xAC courants",
      "Versements et retraits libres",
      "10 094",
      "10 397",
      "10 709",
      "Le montant vers\xC3\xA9 en assurance-vie s'\xC3\xA9l\xC3\xA8ve \xC3\xA0 100 000 \xE2\x82\xAC.",
      "le montant investi est donc de 98 000 \xE2\x82\xAC.",
      "79 384",
  };
  size_t apres = 0;
  for (const char* attendu : attendus) {
    const size_t p = texte.find(attendu, apres);
    EXPECT_NE(p, std::string::npos) << attendu;
    if (p != std::string::npos) apres = p;
  }
  // Each study opens on a divider page of its own; no wealth-review chapter.
  size_t separateurs = 0;
  for (size_t p = texte.find("DOSSIER\nPATRIMONIAL\n"); p != std::string::npos;
       p = texte.find("DOSSIER\nPATRIMONIAL\n", p + 1))
    ++separateurs;
  EXPECT_EQ(separateurs, 3u) << texte;
  EXPECT_EQ(texte.find("INFORMATIONS GENERALES"), std::string::npos);
  EXPECT_EQ(texte.find("PATRIMOINE"), std::string::npos);
}

// The same studies with "Anciennes impressions" ticked: the figures of the
// current layout in the older presentation, and the box unticked again.
TEST_F(ProductStudiesRun, TheStoredStudiesPrintInTheOlderLayout) {
  ASSERT_EQ(Lance("products-older.txt"), 0) << Transcript();
  VerifieFinNormale();
  const std::string t = Transcript();
  const std::string pdf = install / "produits_anciens.pdf";
  ASSERT_TRUE(fs::exists(pdf)) << t;
  fs::copy_file(pdf, testing::OutputDir("e2e") + "/produits_anciens.pdf",
                fs::copy_options::overwrite_existing);
  EXPECT_EQ(std::atoi(testing::InfoPdf(pdf, "Pages").c_str()), kPagesAnciennes);
  const std::string texte = testing::RunCommand("pdftotext '" + pdf + "' -");
  testing::TrouveDansLOrdre(
      texte, {"Versement unique - Sortie en retraits partiels", "atteindrait 130 360 euros",
              "Le capital terme en euros constants serait de 109 079 euros.",
              "8 000 € constants, soit 9 752 € courants", "10 094", "10 397", "10 709",
              "Le montant versé en assurance-vie s'élève à 100 000 €.",
              "le montant investi est donc de 98 000 €.",
              "Type de fiscalité : Imposition au prélèvement libératoire", "79 384"});
  // The older divider on each study, none of the current one.
  size_t separateurs = 0;
  for (size_t p = texte.find("SIMULATION ASSURANCE-VIE"); p != std::string::npos;
       p = texte.find("SIMULATION ASSURANCE-VIE", p + 1))
    ++separateurs;
  EXPECT_GE(separateurs, 3u) << texte;
  EXPECT_EQ(texte.find("DOSSIER\nPATRIMONIAL"), std::string::npos);
  // The box was unticked before leaving: the setting reads the current
  // layout again.
  VerifieMiseEnPageCouranteReglee();
}

}  // namespace
}  // namespace velmora
