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

// A producer's dump lines feed the job unchanged, in the fixture or as a list.
TEST_F(ReportFixture, DumpLinesFeedTheJobUnchanged) {
  std::string erreur;
  ASSERT_TRUE(testing::ChargeFixtureRapport("rows\n  IWTYPIMP|||IMPPAT,1,O\n", &erreur)) << erreur;
  ASSERT_TRUE(testing::ChargeLignesDump({"IWPATRIM|1|2|,a|b,  c  ", "IWPATRIM|-3||\r\n"}, &erreur))
      << erreur;
  const auto options = LignesTravail(testing::kCleRapport, "IWTYPIMP");
  ASSERT_EQ(options.size(), 1u);
  EXPECT_EQ(options[0].numero1, 0);
  EXPECT_EQ(options[0].texte, "IMPPAT,1,O");
  const auto lignes = LignesTravail(testing::kCleRapport, "IWPATRIM");
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes[0].numero1, -3);
  EXPECT_EQ(lignes[0].texte, "\r\n");
  EXPECT_EQ(lignes[1].numero1, 1);
  EXPECT_EQ(lignes[1].numero2, 2);
  EXPECT_EQ(lignes[1].texte, ",a|b,  c  ");  // a bar in the text, blanks kept
}

TEST_F(ReportFixture, BadDumpLinesSayWhy) {
  for (const char* ligne : {"IWPATRIM|1|2", "IWPATRIM|un|2|x", "|1|2|x", "IW PATRIM|1|2|x"}) {
    std::string erreur;
    EXPECT_FALSE(testing::ChargeLignesDump({ligne}, &erreur)) << ligne;
    EXPECT_NE(erreur.find("bad"), std::string::npos) << erreur;
  }
}

}  // namespace
}  // namespace velmora
