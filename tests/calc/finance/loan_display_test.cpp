#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/finance/loan_schedule.h"
#include "foundation/host/host_bridge.h"
#include "common/scripted_host_support.h"

namespace velmora {
namespace {

using testing::ScriptedHostForTest;

LoanTerms EmpruntAffiche(const char* type, float montant, float taux, int duree, const char* periodicite) {
  LoanTerms e;
  e.TypeEmprunt = type;
  e.DateDebut = "20201015";
  e.Montant = montant;
  e.Taux = taux;
  e.Duree = static_cast<int16_t>(duree);
  e.DureeEnEcheances = 1;
  e.Periodicite = periodicite;
  e.TauxAssurance = 1.2f;
  return e;
}

std::vector<std::string> LignesTable(const std::vector<std::string>& commandes,
                                     const std::string& table) {
  std::vector<std::string> lignes;
  const std::string debut = "TABLE,AJOUTE," + table + "=";
  for (const auto& c : commandes) {
    if (c.rfind(debut, 0) != 0) continue;
    // The transcript writes a tab as \t.
    std::string ligne = c.substr(debut.size());
    for (size_t p = ligne.find("\\t"); p != std::string::npos; p = ligne.find("\\t", p + 1))
      ligne.replace(p, 2, "\t");
    lignes.push_back(ligne);
  }
  return lignes;
}

struct AffichageEcheancier : ::testing::Test {
  void SetUp() override { AlloueTableauAmortissement(); }
  void TearDown() override {
    LibereTableauAmortissement();
    ReinitialiseHoteWD();
  }
};

TEST_F(AffichageEcheancier, AmortisingLoanRowsAndTotals) {
  ScriptedHostForTest hote("window TABAMORT\n  key RET\nwindow TABAMORT\n  key TF0\n");
  const LoanTerms e = EmpruntAffiche("54001", 1200, 0, 4, "32001");
  CalculeEcheancier(e, "20201015");
  std::string reponse;
  AfficheEcheancier(e, "54001", "32001", reponse);
  EXPECT_EQ(reponse, "TF0");
  const auto commandes = hote.Commands();
  ASSERT_FALSE(commandes.empty());
  EXPECT_NE(commandes.front().find("TABAMORT"), std::string::npos) << commandes.front();
  EXPECT_EQ(commandes.back(), "FERME");
  const auto lignes = LignesTable(commandes, "TABLE1");
  // Filled again after the first answer (RET): twice the four rows.
  ASSERT_EQ(lignes.size(), 8u);
  EXPECT_EQ(lignes[0], "11-2020\t         \t      300\t     1.20\t   301.20\t         \t      900");
  // December shows the year's interest so far after an arrow.
  EXPECT_EQ(lignes[1], "12-2020\t         \t      300\t     1.20\t   301.20\t-->          \t      600");
  EXPECT_EQ(lignes[3].substr(0, 8), "02-2021\t");
  EXPECT_EQ(std::count(commandes.begin(), commandes.end(), "ECRAN,SAISIE"), 2);
  const auto trouve = [&](const std::string& c) {
    return std::find(commandes.begin(), commandes.end(), c) != commandes.end();
  };
  EXPECT_TRUE(trouve("ECRAN,SELECTION,+,GRP_AMORT1"));
  EXPECT_TRUE(trouve("AFFICHE,Total2=     1200")) << ::testing::PrintToString(commandes);
  EXPECT_TRUE(trouve("AFFICHE,Total4=     4.80"));
  EXPECT_TRUE(trouve("AFFICHE,LIB1=mensuels"));
  EXPECT_TRUE(trouve("AFFICHE,LIB2=mensuel"));
}

TEST_F(AffichageEcheancier, InFineLoanYearlyInterest) {
  ScriptedHostForTest hote("window TABAMORT\n  key ESC\n");
  const LoanTerms e = EmpruntAffiche("54002", 100000, 4, 8, "32002");
  CalculeEcheancier(e, "20201015");
  std::string reponse;
  AfficheEcheancier(e, "54002", "32002", reponse);
  EXPECT_EQ(reponse, "ESC");
  const auto lignes = LignesTable(hote.Commands(), "TABLE2");
  ASSERT_EQ(lignes.size(), 8u);
  // Quarters from January 2021: the year's interest restarts each January.
  EXPECT_EQ(lignes[0], "01-2021\t     1000\t   300.00\t     1000\t     1300\t   100000");
  EXPECT_EQ(lignes[3], "10-2021\t     1000\t   300.00\t     4000\t     1300\t   100000");
  EXPECT_EQ(lignes[4], "01-2022\t     1000\t   300.00\t     1000\t     1300\t   100000");
  const auto commandes = hote.Commands();
  EXPECT_NE(std::find(commandes.begin(), commandes.end(), "AFFICHE,LIB1=trimest."), commandes.end());
}

TEST_F(AffichageEcheancier, EnteredLoansAndEmptySchedulesShowNothing) {
  ScriptedHostForTest hote("");
  std::string reponse = "xyz";
  AfficheEcheancier(EmpruntAffiche("54999", 1000, 3, 12, "32001"), "54999", "32001", reponse);
  AfficheEcheancier(EmpruntAffiche("54001", 1000, 3, 0, "32001"), "54001", "32001", reponse);
  EXPECT_TRUE(hote.Commands().empty());
  EXPECT_EQ(reponse, "xyz");
}

TEST(LignesAffichees, DurationPlusDeferralCappedAtTheBlock) {
  LoanTerms e = EmpruntAffiche("54001", 1000, 3, 20, "32002");
  e.DureeEnEcheances = 0;
  e.Differe = 12;
  EXPECT_EQ(LignesAffichees(e, "32002"), 84);
  EXPECT_EQ(LignesAffichees(e, "32001"), 252);
  e.Duree = 499;
  e.DureeEnEcheances = 1;
  e.Franchise = 200;
  EXPECT_EQ(LignesAffichees(e, "32001"), 600);
}

}  // namespace
}  // namespace velmora
