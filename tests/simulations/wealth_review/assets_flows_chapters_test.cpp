#include "simulations/wealth_review/assets_flows_chapters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/dossier_fixture.h"
#include "common/scripted_host_support.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/fixtures.h"
#include "foundation/settings/edition.h"
#include "foundation/text/conversions.h"
#include "platform/clock.h"
#include "simulations/wealth_review/chapter_rows_support.h"

namespace velmora {
namespace {

// A married couple under a community regime, work date 15 June 2024.
constexpr const char* kMenageBilan = R"(
CLIPART
record
  1 = 010000011
  53 = 20240101
CLIENT
record
  1 = 01
  2 = 000001
  3 = 1
  23 = 30002
IMMOBUSA
record
  1 = 010000011
  2 = 01001
  3 = 001
  4 = 0
  5 = Maison
record
  1 = 010000011
  2 = 01003
  3 = 001
  4 = 250000
  5 = "Cabinet, centre"
  9 = 20150301
LIQUIDIT
record
  1 = 010000011
  2 = 05001
  3 = 001
  4 = 10000
  5 = Compte joint
  14 = 2
  25 = O
PARTICIP
record
  1 = 010000011
  2 = 08001
  3 = 001
  4 = 50000
  5 = SCI du port
  20 = N
  74 = 01007
EMPRUNTS
record
  1 = 010000011
  2 = 54001
  3 = 001
  5 = Prêt cabinet
  9 = 20200115
  13 = 120000
  15 = 3
  16 = 10
  17 = 32001
  18 = IMMOBUSA
  19 = 01000001101003001
record
  1 = 010000011
  2 = 54999
  3 = 002
  4 = 500
  5 = Ancien prêt
  9 = 20100101
  12 = 3000
  16 = 5
  17 = 32003
)";

class AssetsFlowsChapters : public testing::ChapitreTest {
 protected:
  void SetUp() override {
    ChapitreTest::SetUp();
    SituationCouple = 1;
  }
};

TEST_F(AssetsFlowsChapters, AssetsAndLiabilitiesAsGoldenRows) {
  testing::ChargeFichiers(kMenageBilan);
  testing::ScriptedHostForTest hote("");
  PrepareImpPat("010000011", 1, "OOOOOO");
  const std::vector<std::string> lignes = testing::LignesTravail("IMPPAT");
  // The house worth nothing is left out; the professional premises sort
  // first with a blank group; the share of a property company goes among the
  // rental property; the joint account of the couple is held by "3".
  EXPECT_EQ(testing::LignesCode(lignes, "IWPATRIM"),
            (std::vector<std::string>{
                "IWPATRIM||00001|IMMOBUSA,01000001101003001,250000,250000,Cabinet  centre,PP,"
                "01-03-2015",
                "IWPATRIM|00002|00002|PARTICIP,01000001102005001,50000,50000,SCI du port,PP,",
                "IWPATRIM|00005|00003|LIQUIDIT,01000001305001001,10000,10000,Compte joint,PP,"}));
  EXPECT_EQ(testing::LignesCode(lignes, "IWNUMCLI"),
            std::vector<std::string>{"IWNUMCLI|||010000011,20240101"});
  EXPECT_EQ(testing::LignesCode(lignes, "IWTYPIMP"),
            std::vector<std::string>{"IWTYPIMP|||IMPPAT,1,O,O,O,O,O,O"});

  const std::vector<std::string> passif = testing::LignesCode(lignes, "IWPASSIF");
  ASSERT_EQ(passif.size(), 2u);
  // The premises' loan: group 1, yearly repayment and capital still due by
  // the annuity formula after 53 monthly instalments, ending 120 months on.
  EXPECT_EQ(passif[0].substr(0, 20), "IWPASSIF|00001|00001");
  const std::vector<std::string> c = testing::Cellules(passif[0]);
  ASSERT_EQ(c.size(), 6u);
  const double j = 0.03 / 12;
  const double i = 120000 * j / (1 - std::pow(1 + j, -120));
  const double restant = 120000 * std::pow(1 + j, 53) - i * (std::pow(1 + j, 53) - 1) / j;
  EXPECT_NEAR(std::stod(c[2]), 12 * i, 1.0);
  EXPECT_NEAR(std::stod(c[3]), restant, 1.0);
  EXPECT_EQ(c[5], "01-2030");
  // The entered loan: its own figures, ending five years on, no deferral.
  EXPECT_EQ(passif[1], "IWPASSIF|00005|00002|EMPRUNTS,01000001154999002,500,3000,Ancien prêt,"
                       "01-2015");
}

TEST_F(AssetsFlowsChapters, LoanChargesOfTheLastTwelveMonths) {
  testing::ChargeFichiers(kMenageBilan);
  testing::ScriptedHostForTest hote("");
  PrepareImpFlux("010000011", 1, "OO");
  const std::vector<std::string> charges =
      testing::LignesCode(testing::LignesTravail("IMPFLUX"), "IWFLUXCHA");
  ASSERT_EQ(charges.size(), 2u);
  // Twelve instalments of an amortising loan, capital and interest.
  const double j = 0.03 / 12;
  const double i = 120000 * j / (1 - std::pow(1 + j, -120));
  const std::vector<std::string> c = testing::Cellules(charges[0]);
  ASSERT_EQ(c.size(), 6u);
  EXPECT_NEAR(std::stod(c[2]), 12 * i, 1.0);
  EXPECT_EQ(c[4], "01-2030");
  EXPECT_EQ(c[5], "");
  // The entered loan has ended: nothing left to pay, a single blank.
  EXPECT_EQ(charges[1], "IWFLUXCHA|00001|00002|EMPRUNTS,01000001154999002, ,Ancien prêt,01-2015,");
}

TEST_F(AssetsFlowsChapters, IncomesGoToTheGroupOfTheirRubric) {
  testing::ChargeFichiers(R"(
REVENUS
record
  1 = 010000011
  2 = 40014
  3 = 001
  4 = 1
  5 = Pension, alimentaire
  15 = 6000
  34 = O
record
  1 = 010000011
  2 = 40004
  3 = 001
  4 = 8000
  5 = Loyers
record
  1 = 010000012
  2 = 40099
  3 = 001
  4 = 700
  5 = Divers
record
  1 = 010000011
  2 = 40001
  3 = 002
  4 = 30000
  5 = Salaire
  7 = V
)");
  testing::ScriptedHostForTest hote("");
  PrepareImpFlux("010000011", 1, "OO");
  EXPECT_EQ(testing::LignesCode(testing::LignesTravail("IMPFLUX"), "IWFLUXREV"),
            (std::vector<std::string>{
                "IWFLUXREV|00002|00001|REVENUS,01000001140014001,6000,Pension  alimentaire,,",
                "IWFLUXREV|00003|00002|REVENUS,01000001140004001,8000,Loyers,,",
                "IWFLUXREV|00006|00003|REVENUS,01000001240099001,700,Divers,,"}));
}

// The return's levies on land income and dividends are paid with its income
// tax but stored beside the net tax, never in the record's amount: 15 005 of
// tax and (10 080 + 2 400) x 17.2 % = 2 147 of levies. The IFI row's
// eleventh single holds an income, no levy; a row marked "V" counts nothing.
TEST_F(AssetsFlowsChapters, TaxesCountTheLeviesOfTheReturn) {
  struct Cas {
    const char* impots;
    std::vector<std::string> attendu;
    double totalImpots;
  };
  const Cas cas[] = {
      {R"(
IMPOTS
record
  1 = 010000013
  2 = 51001
  3 = 001
  4 = 15005
  5 = Impôt sur les revenus 2023
  20 = 105480 14698 0 0 0 307 0 0 0 15005 2147
record
  1 = 010000013
  2 = 51005
  3 = 001
  4 = 4763
  5 = IFI 2025
  20 = 110000 0 0 2400 0 0 0 0 0 0 900 0
)",
       {"IWFLUXCHA|00004|00001|IMPOTS,01000001351001001,15005,Impôt sur les revenus 2023,,",
        "IWFLUXCHA|00004|00002|IMPOTS,01000001351001001,2147,Prélèvements sociaux,,",
        "IWFLUXCHA|00004|00003|IMPOTS,01000001351005001,4763,IFI 2025,,"},
       15005 + 2147 + 4763},
      // No capital income: the budget has the tax line alone.
      {R"(
IMPOTS
record
  1 = 010000013
  2 = 51001
  3 = 001
  4 = 21072
  5 = Impôt sur les revenus 2023
  20 = 115000 21072 0 0 0 0 0 0 0 21072 0
)",
       {"IWFLUXCHA|00004|00001|IMPOTS,01000001351001001,21072,Impôt sur les revenus 2023,,"},
       21072},
      {R"(
IMPOTS
record
  1 = 010000013
  2 = 51001
  3 = 001
  4 = 15005
  5 = Impôt sur les revenus 2023
  7 = V
  20 = 105480 14698 0 0 0 307 0 0 0 15005 2147
)",
       {},
       0},
  };
  const auto vide = [](const char* fichier, const char* cle) {
    for (HLitPremier(fichier, cle); !HEnDehors(); HLitPremier(fichier, cle)) HSupprime(fichier);
  };
  for (const Cas& c : cas) {
    vide("IMPOTS", "CODCLEF");
    vide("INTERFA", "CODINT");
    testing::ChargeFichiers(c.impots);
    testing::ScriptedHostForTest hote("");
    PrepareImpFlux("010000011", 1, "OO");
    std::vector<std::string> impots;
    double total = 0;
    for (const std::string& l : testing::LignesCode(testing::LignesTravail("IMPFLUX"), "IWFLUXCHA"))
      if (l.rfind("IWFLUXCHA|00004|", 0) == 0) {
        impots.push_back(l);
        total += std::stod(testing::Cellules(l)[2]);
      }
    EXPECT_EQ(impots, c.attendu) << c.impots;
    EXPECT_EQ(total, c.totalImpots) << c.impots;
  }
}

TEST(TrieElementsBilan, OrdersByGroupRubricLabelThenKeyAndKeepsTies) {
  struct Cas {
    const char* edition;
    std::vector<std::string> attendu;
  };
  const Cas cas[] = {
      {"", {"g0", "r1-b", "r2-a", "r2-a-k1", "r2-a-k2", "r2-a-k2bis", "g3"}},
      {"OKAPIWEALTHCO", {"g0", "r2-a", "r2-a-k1", "r2-a-k2", "r2-a-k2bis", "r1-b", "g3"}},
  };
  for (const Cas& c : cas) {
    CodeEdition = c.edition;
    TableBilan t;
    const auto ajoute = [&t](int g, const char* r, const char* l, const char* k, const char* id) {
      ElementBilan e;
      e.groupe = g;
      e.rubrique = r;
      e.libelle = l;
      e.cleBien = k;
      e.fichier = id;
      t.push_back(e);
    };
    ajoute(3, "00001", "a", "k", "g3");
    ajoute(1, "01002", "a", "k2", "r2-a-k2");
    ajoute(1, "01002", "A", "k1", "r2-a-k1");
    ajoute(1, "01002", "a", "k2", "r2-a-k2bis");
    ajoute(1, "01001", "b", "k9", "r1-b");
    ajoute(1, "01002", "", "k0", "r2-a");
    ajoute(0, "09999", "z", "z", "g0");
    TrieElementsBilan(t);
    std::vector<std::string> ordre;
    for (const ElementBilan& e : t) ordre.push_back(e.fichier);
    EXPECT_EQ(ordre, c.attendu) << c.edition;
  }
  ReinitialiseEdition();
}

TEST_F(AssetsFlowsChapters, EverySectionEntryIsWrittenBeyondTwoThousand) {
  {
    TransactionHF lot;
    for (int n = 1; n <= 2500; ++n) {
      HRaz("LIQUIDIT");
      EcritTexteItemHF("LIQUIDIT", 1, "010000011");
      EcritTexteItemHF("LIQUIDIT", 2, n <= 999 ? "05001" : n <= 1998 ? "05002" : "05003");
      EcritTexteItemHF("LIQUIDIT", 3, FormateEntier((n - 1) % 999 + 1, 3));
      EcritReelItemHF("LIQUIDIT", 4, static_cast<float>(n));
      EcritTexteItemHF("LIQUIDIT", 5, "Livret");
      HAjoute("LIQUIDIT");
    }
    ASSERT_TRUE(lot.Valide());
  }
  testing::ScriptedHostForTest hote("");
  PrepareImpPat("010000011", 1, "O");
  const std::vector<std::string> actifs =
      testing::LignesCode(testing::LignesTravail("IMPPAT"), "IWPATRIM");
  ASSERT_EQ(actifs.size(), 2500u);
  EXPECT_EQ(actifs.back().substr(0, 21), "IWPATRIM|00005|02500|");
}

}  // namespace
}  // namespace velmora
