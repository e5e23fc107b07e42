#include "shell/dossiers/dossier_opening.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/text/dates.h"
#include "platform/clock.h"
#include "shell/dossiers/dossier_fixture.h"
#include "shell/shell_fixture.h"

namespace velmora {
namespace {

using testing::AjouteFiche;
using testing::CompteFiches;

std::string Identite(const std::string& civilite, const std::string& prenom,
                     const std::string& nom, const std::string& situation,
                     const std::string& prenomConjoint) {
  return "window CLIENTIM\n set CIVILITE = " + civilite + "\n set PRENOM = " + prenom +
         "\n set NOM = " + nom + "\n set DATENAISS = 19700315\n set SITFAM = " + situation +
         "\n set PRENOMCONJ = " + prenomConjoint + "\n set DATENAISSCONJ = 19720101\n key RET\n";
}

class OuvertureTest : public testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    AjouteFiche("UTILISAT", "NUMCOMMER", "01");
  }
};

TEST_F(OuvertureTest, MarriedCoupleGetsThreePersonsAndTheHouseholdRecord) {
  testing::ScriptedHostForTest hote(Identite("1", "Jean", "EXEMPLE-LONGNOM", "2", "Marie"));
  std::string code;
  CreeDossierClient(code);
  ASSERT_EQ(code.size(), 9u);
  EXPECT_EQ(CodeDossierCourant, code);
  const std::string dossier = code.substr(0, 8);
  struct Cas {
    char personne;
    const char* prenom;
    const char* nom;
    const char* civilite;
  };
  const Cas cas[] = {{'1', "Jean", "EXEMPLE-LONGNOM", "1"},
                     {'2', "Marie", "EXEMPLE-LONGNOM", "2"},
                     {'3', "Jean", "*FAMILLEEXEMPLE-LONG", "1"}};
  for (const auto& c : cas) {
    ASSERT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", dossier + c.personne)) << c.personne;
    EXPECT_EQ(TexteItemHF("CLIENT", 6), c.prenom);
    EXPECT_EQ(TexteItemHF("CLIENT", 4), c.nom);
    EXPECT_EQ(TexteItemHF("CLIENT", 14), c.civilite);
    EXPECT_EQ(TexteItemHF("CLIENT", 13), "M");
    EXPECT_TRUE(LitEnregistrementExact("CLIPART", "CODCLI", dossier + c.personne)) << c.personne;
  }
  EXPECT_EQ(SituationCouple, 1);
}

TEST_F(OuvertureTest, CivilPartnershipStoresPersonOneOnly) {
  testing::ScriptedHostForTest hote(Identite("2", "Anne", "MARTIN", "5", "Luc"));
  std::string code;
  CreeDossierClient(code);
  EXPECT_EQ(CompteFiches("CLIENT", "CODCLI", code.substr(0, 8)), 1);
  EXPECT_EQ(CompteFiches("CLIPART", "CODCLI", code.substr(0, 8)), 1);
  ASSERT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", code));
  EXPECT_EQ(TexteItemHF("CLIENT", 13), "P");
  EXPECT_EQ(SituationCouple, 2);
}

TEST_F(OuvertureTest, EscapeInTheIdentityWindowCreatesNothingAndKeepsTheCurrentDossier) {
  CodeDossierCourant = "010000991";
  testing::ScriptedHostForTest hote("window CLIENTIM\n set NOM = DURAND\n key ESC\n");
  std::string code;
  CreeDossierClient(code);
  EXPECT_EQ(CodeDossierCourant, "010000991");
  EXPECT_EQ(CompteFiches("CLIENT", "CODCLI", "01"), 0);
}

TEST_F(OuvertureTest, EscapeAtTheSearchLeavesNoCurrentDossier) {
  CodeDossierCourant = "010000991";
  testing::ScriptedHostForTest hote("window CHERCHCL\n key ESC\n");
  std::string code = CodeDossierCourant;
  OuvreDossierClient(code, true);
  EXPECT_EQ(CodeDossierCourant, "");
  EXPECT_EQ(code, "");
}

TEST_F(OuvertureTest, ExistingDossierValidatedBecomesCurrentWithTheRealDateOfChange) {
  AjouteFiche("CLIENT", "CODCLI", "010001001",
              {{4, "DUPONT"}, {6, "Jean"}, {13, "C"}, {14, "1"}, {63, "20200101"}, {64, "20200101"}});
  DateSimulation = "20191231";
  testing::ScriptedHostForTest hote(
      "window CHERCHCL\n set NOM = DU\n key TF0\n"
      "window LSTCLI2\n set CODCLI = 010001001\n key RET\n"
      "window CLIENTIM\n set PRENOM = Jean-Pierre\n key RET\n");
  std::string code;
  OuvreDossierClient(code, true);
  EXPECT_EQ(CodeDossierCourant, "010001001");
  ASSERT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", "010001001"));
  EXPECT_EQ(TexteItemHF("CLIENT", 6), "Jean-Pierre");
  EXPECT_EQ(TexteItemHF("CLIENT", 63), "20200101");
  EXPECT_EQ(TexteItemHF("CLIENT", 64), DonneDateReelle());
  const auto commandes = hote.Commands();
  EXPECT_NE(std::find(commandes.begin(), commandes.end(), "AFFICHE,NOM=DUPONT"), commandes.end());
}

}  // namespace
}  // namespace velmora
