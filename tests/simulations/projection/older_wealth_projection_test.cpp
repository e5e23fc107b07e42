/*
 * Runs the asset projection on a one-client dossier and checks the work lines it leaves behind. A
 * test stores the client, then the length, inflation and growth rates, then its asset or debt
 * records, and only then calls CalculeProjectionBiens. Lignes fetches the result: a line of
 * comma-separated amounts for year 0, then one line for each projected year, whose cells are
 * ratios to the year 0 amount in today's money. Cellule picks a single cell out of such a line.
 */
#include "simulations/projection/older_wealth_projection.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "calc/dossier/client_helpers.h"
#include "calc/dossier_fixture.h"
#include "calc/record_access.h"
#include "common/scripted_host_support.h"
#include "simulations/projection/projection_fixture.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "foundation/print_jobs/job_reader.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/text/conversions.h"
#include "simulations/projection/budget_projection.h"

namespace velmora {
namespace {

// The client code filled up with blanks to 14 characters; the parameters and the result lines are
// both stored under this key.
const std::string kCleBiens = "AB0000011     ";

class ProjectionBiens : public testing::DossierTest {
 protected:
  void TearDown() override {
    ReinitialiseHoteWD();
    DossierTest::TearDown();
  }
  static void Client(const std::string& naissance, int16_t retraite) {
    testing::Personne p;
    p.code = "AB0000011";
    p.naissance = naissance;
    p.ageRetraite = retraite;
    testing::AjouteClient(p);
  }
  // Inflation is fixed at 2 % and the growth of the eight classes at 3 %; the expected values in
  // the tests rest on these two numbers.
  static void Parametres(const char* duree) {
    EcritLigneInterfa(kCleBiens, kLigneProjectionDuree, 0, 0, duree);
    EcritLigneInterfa(kCleBiens, kLigneProjectionInflation, 0, 0, "2");
    for (int k = 1; k <= 8; ++k) EcritLigneInterfa(kCleBiens, kLigneProjectionTauxBiens, k, 0, "3");
  }
  // Clears the file's buffer, fills in code, heading, number and amount at raw byte offsets and
  // returns the buffer still unsaved: the caller adds the fields its case needs and must then call
  // HAjoute.
  static uint8_t* Actif(const char* fichier, const char* numero, float montant) {
    HRaz(fichier);
    uint8_t* b = TamponHF(fichier);
    WriteRecordText(b + 0, 9, "AB0000011");
    WriteRecordText(b + 10, 5, "10001");
    WriteRecordText(b + 16, 3, numero);
    std::memcpy(b + 20, &montant, 4);
    return b;
  }
  static std::vector<LigneTravail> Lignes() {
    return LignesTravail(kCleBiens, kLigneProjectionPatrimoine);
  }
  // Rows count from 0, which is also the year, and cells from 1. For s = 2 in "0,250000," one
  // comma is skipped, at position 1, so the cell starts at 2 and gives "250000". s must not exceed
  // the cells of the line.
  static std::string Cellule(const std::vector<LigneTravail>& l, size_t r, int s) {
    const std::string& t = l.at(r).texte;
    size_t debut = 0;
    for (int k = 1; k < s; ++k) debut = t.find(',', debut) + 1;
    return t.substr(debut, t.find(',', debut) - debut);
  }
};

TEST_F(ProjectionBiens, ClassesGrowAndADebtRunsDown) {
  Client("19800101", 64);
  Parametres("5");
  Actif("IMMORAPP", "001", 250000);
  HAjoute("IMMORAPP");
  uint8_t* b = Actif("IMMORAPP", "002", 99999);
  WriteRecordText(b + 59, 1, "V");  // sold
  HAjoute("IMMORAPP");
  b = Actif("DETTES", "001", 1000);
  const float r = 300;
  std::memcpy(b + 55, &r, 4);
  HAjoute("DETTES");
  CalculeProjectionBiens("AB0000011");
  const std::vector<LigneTravail> l = Lignes();
  ASSERT_EQ(l.size(), 6u);
  // The sold property's 99999 is left out: the second cell shows 250000 alone.
  EXPECT_EQ(l[0].texte, "0,250000,0,0,0,0,0,0,0,1000,0,");
  // 3 % of growth in today's money: 1.03 / 1.02 a year.
  EXPECT_EQ(Cellule(l, 1, 2), "1.00980392");
  EXPECT_EQ(Cellule(l, 2, 2), "1.01970396");
  // Balances 700, 400, 100, 0, 0, each in today's money: 700 / 1.02,
  // 400 / 1.02^2, 100 / 1.02^3.
  const char* dettes[] = {"0.68627451", "0.38446751", "0.09423223", " ", " "};
  // The 100 left after year 3 is less than the yearly 300, so the balance stops at zero instead of
  // going negative, and a zero ratio is written as a blank.
  for (size_t y = 1; y <= 5; ++y) EXPECT_EQ(Cellule(l, y, 10), dettes[y - 1]) << y;
  HLitRecherche("CLIENT", "CODCLI", "AB0000011");
  EXPECT_EQ(ItemSubText("CLIENT", 30, 8, 1), "O");
  // Up to date: a second run writes nothing.
  SupprimeLignesInterfa(kCleBiens + kLigneProjectionPatrimoine);
  // With the old lines deleted, an empty result can only mean that this run wrote none.
  CalculeProjectionBiens("AB0000011");
  EXPECT_TRUE(Lignes().empty());
}

TEST_F(ProjectionBiens, ALengthAboveFortyIsRefused) {
  testing::ScriptedHostForTest hote("");
  Client("19800101", 64);
  Parametres("41");
  CalculeProjectionBiens("AB0000011");
  EXPECT_TRUE(Lignes().empty());
  ASSERT_FALSE(hote.Commands().empty());
  EXPECT_EQ(hote.Commands().back(), kMessageDureeProjection);
}

TEST_F(ProjectionBiens, ARetirementContractIsPaidOutFromTheYearAfterRetirement) {
  // 60 at the work date, retiring at 62: withdrawals from year 3.
  Client("19640101", 62);
  Parametres("4");
  uint8_t* b = Actif("PRIMEUNI", "001", 100000);
  const float retrait = 10000;
  std::memcpy(b + 55, &retrait, 4);
  WriteRecordText(b + 92, 5, "07003");  // term 0: 99 years
  HAjoute("PRIMEUNI");
  CalculeProjectionBiens("AB0000011");
  const std::vector<LigneTravail> l = Lignes();
  ASSERT_EQ(l.size(), 5u);
  EXPECT_EQ(Cellule(l, 0, 7), "100000");
  // No yield: no interest, so no levies; the inflation alone, / 1.02 a year:
  // 98 039.22, 96 116.88, then (96 116.88 - 10 000) / 1.02 = 84 428.31 and
  // (84 428.31 - 10 000 / 1.02) / 1.02 = 73 161.16 (the withdrawal also in
  // today's money).
  const double i = 1.02;
  // The values are shares of the initial 100 000, so the 10 000 withdrawal appears as 0.1 in year
  // 3 and, deflated once more, as 0.1 / i in year 4.
  const double valeurs[] = {1 / i, 1 / (i * i), (1 / (i * i) - 0.1) / i,
                            ((1 / (i * i) - 0.1) / i - 0.1 / i) / i};
  for (size_t y = 1; y <= 4; ++y)
    EXPECT_NEAR(ConvertitEnReel(Cellule(l, y, 7)), valeurs[y - 1], 2e-7) << y;
}

TEST_F(ProjectionBiens, TheLeviesTakeTheirShareOfTheInterestBeforeInflation) {
  Client("19640101", 62);
  Parametres("2");
  uint8_t* b = Actif("PRIMEUNI", "001", 100000);
  // The contract's yield is stored as a fraction, unlike the percentages written by Parametres.
  const float rendement = 0.03f;
  std::memcpy(b + 88, &rendement, 4);
  WriteRecordText(b + 92, 5, "07001");  // no withdrawal
  HAjoute("PRIMEUNI");
  CalculeProjectionBiens("AB0000011");
  const std::vector<LigneTravail> l = Lignes();
  ASSERT_EQ(l.size(), 3u);
  // 3 % of interest less its 17.2 % levies, 2.484 %, in today's money:
  // 1.02484 / 1.02 a year.
  EXPECT_NEAR(ConvertitEnReel(Cellule(l, 1, 7)), 1.02484 / 1.02, 2e-7);
  EXPECT_NEAR(ConvertitEnReel(Cellule(l, 2, 7)), 1.02484 * 1.02484 / (1.02 * 1.02), 2e-7);
}

TEST_F(ProjectionBiens, ALoanRepaidInYearThreeStopsThere) {
  Client("19800101", 64);
  Parametres("5");
  // 120 000 at 3 % over 240 months from January 2007: repaid in December 2026.
  testing::AjouteEmprunt("AB000001132001001", "", "20070115");
  CalculeProjectionBiens("AB0000011");
  const std::vector<LigneTravail> l = Lignes();
  ASSERT_EQ(l.size(), 6u);
  // Instalments of 665.52: 19 828.01 owed after the 209 before 15/06/2024,
  // 12 334.16 after 221 and 4 612.38 after 233, in today's money 12 334.16
  // / 1.02 and 4 612.38 / 1.02^2; nothing from June 2027.
  EXPECT_EQ(Cellule(l, 0, 9), "19828");
  // Each ratio is taken to the year 0 balance: 12 334.16 / 1.02 / 19 828.01 gives 0.60986.
  const char* capital[] = {"0.60986024", "0.22358656", " ", " ", " "};
  for (size_t y = 1; y <= 5; ++y) EXPECT_EQ(Cellule(l, y, 9), capital[y - 1]) << y;
}

}  // namespace
}  // namespace velmora
