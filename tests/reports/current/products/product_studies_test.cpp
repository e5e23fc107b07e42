// Three stored studies of one household, each run through its producer and
// printed by its report: free payments, partial surrenders of a single
// premium and a single premium paid out by withdrawals. The records are
// those of the sample installation's demo household, under the test
// dossier's code.
#include <gtest/gtest.h>

#include <string>

#include "foundation/text/wording.h"
#include "common/test_files.h"
#include "platform/text_encoding.h"
#include "reports/current/products/free_payments_report.h"
#include "reports/current/products/partial_surrender_tax_report.h"
#include "reports/current/products/partial_withdrawals_pu.h"
#include "reports/support/report_harness.h"
#include "simulations/products/producers.h"

namespace velmora {
namespace {

// Born in 1975, as the demo household's first person.
const char kEtudesFoyer[] = "    15 = 19750312\n";

class ProductStudies : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    FixeDevise("euros");
  }
  void TearDown() override {
    ReinitialiseDeviseCourante();
    testing::ReportHarness::TearDown();
  }
  bool PagesMontrent(const std::string& texte) const {
    return Pages().find(Cp1252ToUtf8(texte)) != std::string::npos;
  }
  // The study exported to PDF: its text as a PDF reader extracts it.
  std::string TextePdf(const std::string& nom) const {
    const std::string pdf = EcritPdf(nom);
    EXPECT_NE(testing::RunCommand("pdfinfo '" + pdf + "' 2>&1").find("Pages:"),
              std::string::npos);
    return Utf8ToCp1252(testing::RunCommand("pdftotext -layout '" + pdf + "' - 2>&1"));
  }
};

TEST_F(ProductStudies, PartialSurrendersOfASinglePremium) {
  // 100 000 paid with 2 % fees, 3 % a year on units of account, 5 000 a year
  // withdrawn from year 2.
  Charge(std::string(testing::kFoyerDupont) + kEtudesFoyer +
         "records RACHPART\n  record\n    1 = DU0000011\n    2 = 001\n"
         "    3 = Retraits partiels\n    @45 = int16: 20\n    @47 = single: 100000\n"
         "    @51 = single: 5000\n    @55 = single: 0.02\n    @59 = single: 0.03\n"
         "    @67 = int16: 2\n    @71 = text(3): 050\n    @75 = text(3): 050\n"
         "    @89 = text(1): O\n    @93 = text(8): 20250101\n    @110 = byte: 3\n");
  ImprimeRachatsPartiels("DU0000011001", 1, testing::kCleRapport);
  Imprime<Timp_FiscaRetraitPU_V2>("IMPRACH");
  EXPECT_TRUE(PagesMontrent("Le montant versé en assurance-vie s'élève à 100 000 €.")) << Pages();
  EXPECT_TRUE(PagesMontrent("le montant investi est donc de 98 000 €."));
  EXPECT_TRUE(PagesMontrent("79 384"));
  const std::string texte = TextePdf("rachats_partiels");
  EXPECT_NE(texte.find("Le montant versé en assurance-vie s'élève à 100 000 €."), std::string::npos)
      << texte;
  EXPECT_NE(texte.find("79 384"), std::string::npos);
}

TEST_F(ProductStudies, SinglePremiumPaidOutByWithdrawals) {
  // 100 000 with 3 % fees at 3 % for 10 years on units of account, 2 %
  // inflation, a first withdrawal of 8 000 in today's money.
  Charge(std::string(testing::kFoyerDupont) + kEtudesFoyer +
         "records PRODUITS\n  record\n    1 = PURACPAR\n    3 = DU0000011\n    4 = 001\n"
         "    @32 = text(30): Prime unique\n    @63 = byte: 1\n    @64 = int16: 10\n"
         "    @66 = single: 0.02\n    @70 = single: 100000\n    @74 = single: 8000\n"
         "    @80 = single: 0.02\n    @84 = single: 0.03\n    @92 = single: 0.03\n"
         "    @100 = single: 0.03\n    @108 = text(1): O\n    @135 = byte: 3\n");
  const std::string cle = "PURACPAR        DU0000011001";
  ImprimeEnteteRetraitsPartielsPU(cle, 1, testing::kCleRapport, "NOOOO");
  ImprimeParametresRetraitsPartielsPU(cle, testing::kCleRapport);
  ImprimeEvolutionCapitalisationRetraitsPartielsPU(cle, testing::kCleRapport);
  ImprimeEvolutionRetraitsRetraitsPartielsPU(cle, testing::kCleRapport);
  Imprime<Timp_RetPartPU_V2>("IMPPURP");
  EXPECT_TRUE(PagesMontrent("atteindrait 130 360 euros")) << Pages();
  EXPECT_TRUE(PagesMontrent("Le capital terme en euros constants serait de 109 079 euros."));
  EXPECT_TRUE(PagesMontrent("8 000 € constants, soit 9 752 € courants"));
  const std::string texte = TextePdf("prime_unique_retraits");
  EXPECT_NE(texte.find("atteindrait 130 360 euros"), std::string::npos) << texte;
  EXPECT_NE(texte.find("8 000 € constants, soit 9 752 € courants"), std::string::npos);
}

}  // namespace
}  // namespace velmora
