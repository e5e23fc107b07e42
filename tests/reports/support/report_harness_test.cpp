#include "reports/support/report_harness.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/database/current_dossier.h"
#include "foundation/print_jobs/job_reader.h"

namespace velmora {
namespace {

class ReportFixture : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    CodeDossierCourant = "DU0000011";
  }
  void TearDown() override {
    ReinitialiseCodeDossierCourant();
    BaseHFTest::TearDown();
  }
};

TEST_F(ReportFixture, RowsKeepTheirNumbersAndEscapedText) {
  std::string erreur;
  ASSERT_TRUE(testing::ChargeFixtureRapport("# a job\nrows\n  IWNOTES 1 2 | Été#\\r\\nsuite | fin\n"
                                            "  IWNOTES 32767 0 |\n",
                                            &erreur))
      << erreur;
  const auto lignes = LignesTravail(testing::kCleRapport, "IWNOTES");
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes[0].numero1, 1);
  EXPECT_EQ(lignes[0].numero2, 2);
  EXPECT_EQ(lignes[0].texte, "\xC9t\xE9#\r\nsuite | fin");  // Windows-1252 inside
  EXPECT_EQ(lignes[1].texte, "");
}

TEST_F(ReportFixture, BadFixturesSayWhy) {
  struct Cas {
    const char* texte;
    const char* raison;
  } cas[] = {
      {"rows\n  IWNOTES un 2 | x\n", "bad row"},
      {"rows\n  IWNOTES 1 2 x\n", "bad row"},
      {"lignes\n", "expected"},
      {"records NOFILE\n  record\n    1 = x\n", "NOFILE"},
  };
  for (const Cas& c : cas) {
    std::string erreur;
    EXPECT_FALSE(testing::ChargeFixtureRapport(c.texte, &erreur)) << c.texte;
    EXPECT_NE(erreur.find(c.raison), std::string::npos) << erreur;
  }
}

}  // namespace
}  // namespace velmora
