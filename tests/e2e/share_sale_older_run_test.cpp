// The real program on a fresh copy of the sample installation, running
// scenarios/share-sale-older.txt: DURAND's stored share sale printed with
// "Anciennes impressions" ticked, into a PDF of the older layout.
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

class ShareSaleOlderRun : public testing::ScenarioImprime {
 protected:
  std::string Pdf() const { return install / "cession-titres-ancienne.pdf"; }
};

TEST_F(ShareSaleOlderRun, HerSalePrintsInTheOlderLayoutWithTheSameFigures) {
  ASSERT_EQ(Lance("share-sale-older.txt"), 0);
  VerifieFinNormale();
  const std::string t = Transcript();
  ASSERT_TRUE(fs::exists(Pdf())) << t;
  EXPECT_EQ(testing::InfoPdf(Pdf(), "Pages"), "8");
  testing::VerifieMiseEnPageEtude(Pdf() + ".pages");
  const std::string texte = testing::RunCommand("pdftotext '" + Pdf() + "' -");
  // The figures of her rows, in the order the chapters print them: the
  // company's value and her fees; her gain of 1 000 x (400 - 5 - 10); the
  // tax parts of her computation table (labels, then amounts); what is left
  // to reinvest of 400 000 after them and the fees. The contribution of an
  // exceptional income (CGI art. 223 sexies II), her 85 500 standing for
  // each of the two years before: 2 x 3 % x (470 500 / 2 + 85 500 / 2 -
  // 250 000) = 1 680, and 71 610 of levies: 73 290; 321 710 left.
  const char* const attendus[] = {
      "Param\xC3\xA8tres de la cession", "400 000", "5 000", "385 000",
      "Imp\xC3\xB4t PV + PS + CEHR", "73 290", "71 610", "1 680", "321 710",
      "hauts revenus liss\xC3\xA9" "e",
  };
  size_t apres = 0;
  for (const char* attendu : attendus) {
    const size_t p = texte.find(attendu, apres);
    EXPECT_NE(p, std::string::npos) << attendu;
    if (p != std::string::npos) apres = p;
  }
  // The older extract of her retirement regime.
  EXPECT_NE(texte.find("3. Le b\xC3\xA9n\xC3\xA9" "fice des abattements"), std::string::npos);
}

}  // namespace
}  // namespace velmora
