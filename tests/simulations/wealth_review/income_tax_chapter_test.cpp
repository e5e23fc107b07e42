#include "simulations/wealth_review/income_tax_chapter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "exchange/tax/income_tax_engine.h"
#include "foundation/database/current_dossier.h"
#include "simulations/wealth_review/chapter_rows_support.h"

namespace velmora {
namespace {

// The 2025 campaign (2024 incomes) and, to tell it apart, a 2023 one.
constexpr const char* kBaremesChapitreImpot = R"(
BARIMPOT
record
  1 = 2023
  2 = 01
  3 = 0
  4 = 10777
  5 = 0
record
  1 = 2023
  2 = 02
  3 = 10777
  4 = 27478
  5 = 0.11
record
  1 = 2025
  2 = 01
  3 = 0
  4 = 11497
  5 = 0
record
  1 = 2025
  2 = 02
  3 = 11497
  4 = 29315
  5 = 0.11
record
  1 = 2025
  2 = 03
  3 = 29315
  4 = 83823
  5 = 0.3
record
  1 = 2025
  2 = 04
  3 = 83823
  4 = 180294
  5 = 0.41
record
  1 = 2025
  2 = 05
  3 = 180294
  4 = 999999999
  5 = 0.45
)";

// A dossier of two parts whose stored notice holds a taxable income.
std::string DossierChapitreImpot(const char* option, const char* personneImpots, const char* revenu,
                                 const std::string& libelle = "") {
  return std::string(R"(
CLIPART
record
  1 = 010000011
  7 = )") + option + R"(
  9 = 2
CLIENT
record
  1 = 01
  2 = 000001
  3 = 1
  47 = 0.11
IMPOTS
record
  1 = )" + personneImpots + R"(
  2 = 51001
  3 = 001
  20 = )" + revenu + R"( 0 0 0 0 0 0 0 0 1234 500 0
)" + (libelle.empty() ? "" : "  5 = " + libelle + "\n");
}

// Removes what Dossier added, for the next case.
void OublieDossierImpot() {
  SupprimeParPrefixe("IMPOTS", "CODCLEF", "01000001");
  SupprimeParPrefixe("CLIPART", "CODCLI", "01000001");
  SupprimeParPrefixe("CLIENT", "CODCLI", "01000001");
}

class IncomeTaxChapter : public testing::ChapitreTest {
 protected:
  void SetUp() override {
    ChapitreTest::SetUp();
    SetTestClock({2025, 3, 10, 10, 0, 0, 0});
    DateSimulation = "20250310";
    ReinitialiseAlertesBareme();
  }
};

TEST_F(IncomeTaxChapter, ScaleDetailOfTheCampaignOnTheStoredIncome) {
  testing::ChargeFichiers(kBaremesChapitreImpot);
  testing::ChargeFichiers(DossierChapitreImpot("2", "010000011", "60000"));
  testing::ScriptedHostForTest hote("");
  PrepareImpIrpp("010000011", 1, "OO", "");
  const std::vector<std::string> lignes = testing::LignesTravail("IMPIRPP");
  // Bounds times two parts; the third bracket is the last one reached and,
  // not being the top one, keeps its upper bound.
  EXPECT_EQ(testing::LignesCode(lignes, "IWBARIRPP"),
            (std::vector<std::string>{"IWBARIRPP|00001||22994,0,22994,0.00,0",
                                      "IWBARIRPP|00002||35636,22994,58630,11.00,3920",
                                      "IWBARIRPP|00003||1370,58630,167646,30.00,411"}));
  EXPECT_EQ(testing::LignesCode(lignes, "IWMTTIRPP"),
            std::vector<std::string>{"IWMTTIRPP|||4331"});
  EXPECT_EQ(testing::LignesCode(lignes, "IWIRPPAN"),
            std::vector<std::string>{"IWIRPPAN|00001||2025"});
  EXPECT_EQ(testing::LignesCode(lignes, "IWIRPPDATE"),
            std::vector<std::string>{"IWIRPPDATE|00001||20250310"});
  EXPECT_EQ(testing::LignesCode(lignes, "IWIRPPPART"),
            std::vector<std::string>{"IWIRPPPART|00001||2.00"});
  EXPECT_EQ(testing::LignesCode(lignes, "IWIRPPTMI"),
            std::vector<std::string>{"IWIRPPTMI|00001||0.11000"});
  const std::vector<std::string> avis = testing::LignesCode(lignes, "IWIRPP1");
  ASSERT_EQ(avis.size(), 13u);
  EXPECT_EQ(avis[0], "IWIRPP1|00001||Revenu brut global, ");
  EXPECT_EQ(avis[2], "IWIRPP1|00003||Revenu net imposable,60000");
  EXPECT_EQ(avis[11], "IWIRPP1|00012||IMPOT NET,1234");
  EXPECT_EQ(avis[12], "IWIRPP1|00013||Prélèvements sociaux,500");
  EXPECT_EQ(CalculImpot.RevenuImposable, 60000);
  EXPECT_EQ(CalculImpot.RevenuBrutGlobal, 0);
}

TEST_F(IncomeTaxChapter, TopBracketOpenEndedAndBracketsOfTheSmallScale) {
  testing::ChargeFichiers(R"(
BARIMPOT
record
  1 = 2025
  2 = 01
  3 = 0
  4 = 10000
  5 = 0
record
  1 = 2025
  2 = 02
  3 = 10000
  4 = 30000
  5 = 0.1
record
  1 = 2025
  2 = 03
  3 = 30000
  4 = 90000
  5 = 0.2
)");
  struct Cas {
    const char* revenu;
    std::vector<std::string> bareme;
    const char* total;
  };
  const Cas cas[] = {
      {"40000",
       {"IWBARIRPP|00001||20000,0,20000,0.00,0", "IWBARIRPP|00002||20000,20000,60000,10.00,2000"},
       "IWMTTIRPP|||2000"},
      {"150000",
       {"IWBARIRPP|00001||20000,0,20000,0.00,0", "IWBARIRPP|00002||40000,20000,60000,10.00,4000",
        "IWBARIRPP|00003||90000,60000,0,20.00,18000"},
       "IWMTTIRPP|||22000"},
  };
  for (const Cas& c : cas) {
    testing::ChargeFichiers(DossierChapitreImpot("2", "010000011", c.revenu));
    testing::ScriptedHostForTest hote("");
    PrepareImpIrpp("010000011", 1, "OO", "20250310100000");
    const std::vector<std::string> lignes = testing::LignesInterfa("20250310100000");
    EXPECT_EQ(testing::LignesCode(lignes, "IWBARIRPP"), c.bareme) << c.revenu;
    EXPECT_EQ(testing::LignesCode(lignes, "IWMTTIRPP"), std::vector<std::string>{c.total});
    OublieDossierImpot();
  }
}

TEST_F(IncomeTaxChapter, OptionDecidesTheYearAndWhetherTheScaleIsShown) {
  testing::ChargeFichiers(kBaremesChapitreImpot);
  struct Cas {
    const char* option;
    const char* annee;  // empty: no scale rows
  };
  // Option "1" and the unknown "7" take the installed tax-data year (2026),
  // absent here, hence the table's last one; never a year built in.
  const Cas cas[] = {{"1", "2025"}, {"7", "2025"}, {"2", "2025"}, {"3", ""}, {"4", ""}};
  for (const Cas& c : cas) {
    testing::ChargeFichiers(DossierChapitreImpot(c.option, "010000011", "20000"));
    testing::ScriptedHostForTest hote("");
    PrepareImpIrpp("010000011", 1, "O", "20250310100000");
    const std::vector<std::string> lignes = testing::LignesInterfa("20250310100000");
    const std::vector<std::string> an = testing::LignesCode(lignes, "IWIRPPAN");
    if (*c.annee) {
      EXPECT_EQ(an, std::vector<std::string>{std::string("IWIRPPAN|00001||") + c.annee})
          << c.option;
      EXPECT_EQ(testing::LignesCode(lignes, "IWIRPPDATE").size(), 1u) << c.option;
    } else {
      EXPECT_TRUE(an.empty()) << c.option;
      EXPECT_TRUE(testing::LignesCode(lignes, "IWBARIRPP").empty()) << c.option;
      EXPECT_TRUE(testing::LignesCode(lignes, "IWIRPPDATE").empty()) << c.option;
    }
    EXPECT_EQ(testing::LignesCode(lignes, "IWIRPP1").size(), 13u) << c.option;
    OublieDossierImpot();
  }
}

TEST_F(IncomeTaxChapter, CoupleReadsTheJointTaxRecord) {
  testing::ChargeFichiers(kBaremesChapitreImpot);
  struct Cas {
    uint8_t situation;
    const char* personne;
    const char* attendu;
  };
  const Cas cas[] = {{1, "010000013", "IWIRPP1|00003||Revenu net imposable,30000"},
                     {0, "010000013", "IWIRPP1|00003||Revenu net imposable, "},
                     {0, "010000011", "IWIRPP1|00003||Revenu net imposable,30000"}};
  for (const Cas& c : cas) {
    SituationCouple = c.situation;
    testing::ChargeFichiers(DossierChapitreImpot("3", c.personne, "30000"));
    testing::ScriptedHostForTest hote("");
    PrepareImpIrpp("010000011", 1, "O", "20250310100000");
    const std::vector<std::string> avis =
        testing::LignesCode(testing::LignesInterfa("20250310100000"), "IWIRPP1");
    ASSERT_EQ(avis.size(), 13u);
    EXPECT_EQ(avis[2], c.attendu) << c.personne;
    OublieDossierImpot();
  }
}

// The stored notice says which year's incomes it taxed only in its label;
// the campaign is the year after. No year, no row: a guessed one would be wrong.
TEST_F(IncomeTaxChapter, TheNoticesIncomeYearComesFromItsLabel) {
  testing::ChargeFichiers(kBaremesChapitreImpot);
  struct Cas {
    const char* libelle;
    std::vector<std::string> attendu;
  };
  const Cas cas[] = {
      {"Impôt sur les revenus 2023", {"IWIRPPREV|00001||2023,2024"}},
      {"Revenus 2018", {"IWIRPPREV|00001||2018,2019"}},
      {"Impôt sur les revenus", {}},
      {"Avis 20231", {}},
      {"", {}},
  };
  for (const Cas& c : cas) {
    testing::ChargeFichiers(DossierChapitreImpot("3", "010000011", "30000", c.libelle));
    testing::ScriptedHostForTest hote("");
    PrepareImpIrpp("010000011", 1, "O", "20250310100000");
    EXPECT_EQ(testing::LignesCode(testing::LignesInterfa("20250310100000"), "IWIRPPREV"),
              c.attendu)
        << c.libelle;
    OublieDossierImpot();
  }
}

}  // namespace
}  // namespace velmora
