#include "shell/dossiers/dossier_opening.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/operations.h"
#include "exchange/ifi_selections.h"
#include "foundation/text/dates.h"
#include "platform/host/window_host.h"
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

// The messages of a scripted run's transcript.
std::vector<std::string> Messages(const testing::ScriptedHostForTest& hote) {
  std::vector<std::string> messages;
  for (const std::string& l : hote.Lines())
    if (l.rfind("! ", 0) == 0) messages.push_back(l);
  return messages;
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

// A dossier chosen in the search whose identity window is escaped stays
// unopened; the adviser is told so unless it was the dossier already open.
TEST_F(OuvertureTest, EscapingTheIdentityOfAChosenDossierSaysItIsNotOpened) {
  AjouteFiche("CLIENT", "CODCLI", "010001001", {{4, "DUPONT"}, {6, "Jean"}, {13, "C"}});
  AjouteFiche("CLIENT", "CODCLI", "010002001", {{4, "Martin"}, {6, "Pierre"}, {13, "C"}});
  struct Cas {
    const char* avant;    // the dossier open before
    const char* message;  // the transcript's line, empty for none
  };
  const Cas cas[] = {
      {"",
       "! Le dossier de Jean DUPONT n'est pas ouvert : il s'ouvre quand sa fiche "
       "d'identit\xC3\xA9 est valid\xC3\xA9""e. Aucun dossier n'est ouvert."},
      {"010002001",
       "! Le dossier de Jean DUPONT n'est pas ouvert : il s'ouvre quand sa fiche "
       "d'identit\xC3\xA9 est valid\xC3\xA9""e. Le dossier de Pierre MARTIN reste ouvert."},
      {"010001001", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.avant);
    CodeDossierCourant = c.avant;
    testing::ScriptedHostForTest hote(
        "window CHERCHCL\n set NOM = DU\n key TF0\n"
        "window LSTCLI2\n set CODCLI = 010001001\n key RET\n"
        "window CLIENTIM\n set PRENOM = Jean-Pierre\n key ESC\n");
    std::string code = CodeDossierCourant;
    OuvreDossierClient(code, true);
    EXPECT_EQ(CodeDossierCourant, c.avant);
    EXPECT_EQ(code, c.avant);
    const std::vector<std::string> messages = Messages(hote);
    EXPECT_EQ(messages, *c.message ? std::vector<std::string>{c.message}
                                   : std::vector<std::string>{});
    // Nothing typed in the window is stored.
    ASSERT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", "010001001"));
    EXPECT_EQ(TexteItemHF("CLIENT", 6), "Jean");
  }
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

// The sample installation's dossiers, opened from the search as an adviser does.
class OuvertureEchantillon : public testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ChargeEchantillon(dossier.chemin());
  }

  static void ChargeEchantillon(const std::string& base) {
    std::string erreur;
    ASSERT_TRUE(ChargeFixturesDossier(std::string(VELMORA_SOURCE_DIR) + "/sample/fixtures",
                                      base, &erreur))
        << erreur;
  }

  // Opens the demo household's real dossier; `identite` is the entry in its
  // identity window.
  std::vector<std::string> OuvreDemo(const std::string& identite) {
    testing::ScriptedHostForTest hote(
        "window CHERCHCL\n set NOM = MAR\n key TF0\n"
        "window LSTCLI2\n set CODCLI = 010000011\n key RET\n"
        "window LSTSIMUL\n key RET\n"
        "window CLIENTIM\n" + identite + " key RET\n");
    std::string code;
    OuvreDossierClient(code, true);
    EXPECT_EQ(CodeDossierCourant, "010000011");
    return hote.Commands();
  }
};

TEST_F(OuvertureEchantillon, TheDossierListShowsTheClientsTown) {
  std::vector<std::string> martin;
  // The transcript writes a tab as "\t".
  for (std::string c : OuvreDemo("")) {
    for (size_t p = c.find("\\t"); p != std::string::npos; p = c.find("\\t", p + 1))
      c.replace(p, 2, "\t");
    if (c.rfind("LISTE,AJOUTE,TABLECLI=MARTIN Pierre\t", 0) == 0) martin = SplitTabs(c.substr(22));
  }
  ASSERT_EQ(martin.size(), 6u);
  EXPECT_EQ(martin[1], "LYON");
  EXPECT_EQ(martin[2], "04 78 00 00 01");
  EXPECT_EQ(martin[4], "20250105");
  EXPECT_EQ(martin[5], "010000011");
}

TEST_F(OuvertureEchantillon, OnlyAChangedIdentityDatesTheDossier) {
  struct Cas {
    const char* identite;
    bool datee;  // person 1 and the household record dated today
  };
  const Cas cas[] = {
      {"", false},                                // validated as it stands
      {" set PRENOM = Pierre-Yves\n", true},     // the client's first name
      {" set PRENOMCONJ = Sophie-Anne\n", true},  // the partner's
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.identite);
    if (&c != cas) ChargeEchantillon(NouvelleBase());
    OuvreDemo(c.identite);
    const std::string jour = c.datee ? DonneDateReelle() : "20250105";
    for (const char* personne : {"010000011", "010000013"}) {
      ASSERT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", personne)) << personne;
      EXPECT_EQ(TexteItemHF("CLIENT", 63), "20240110") << personne;
      EXPECT_EQ(TexteItemHF("CLIENT", 64), jour) << personne;
    }
    // The partner's record takes only the window's items.
    ASSERT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", "010000012"));
    EXPECT_EQ(TexteItemHF("CLIENT", 64), "20250105");
  }
}

// Every opening, with or without the choice of a simulation, brings the IFI
// selections of the dossier opened into the work area: the accounts enter
// at 0 and the real estate at its value, whatever the dossier opened before.
TEST_F(OuvertureEchantillon, EveryOpeningMakesTheDossiersIfiSelections) {
  struct Cas {
    const char* nom;
    const char* dossier;
    const char* avant;       // windows between the list and the identity
    const char* compte;      // rubric and number of an account
    const char* immeuble;    // of a let property
    float valeurImmeuble;
  };
  const Cas cas[] = {
      {"MAR", "010000011", "window LSTSIMUL\n key RET\n", "05001001", "02001001", 520000},
      // No simulation: no chooser, the selections all the same.
      {"BER", "010000031", "", "05001001", "02001001", 950000},
      {"PET", "010000041", "", "05001001", "02001001", 1200000},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.dossier);
    testing::ScriptedHostForTest hote(std::string("window CHERCHCL\n set NOM = ") + c.nom +
                                      "\n key TF0\nwindow LSTCLI2\n set CODCLI = " + c.dossier +
                                      "\n key RET\n" + c.avant + "window CLIENTIM\n key RET\n");
    std::string code;
    OuvreDossierClient(code, true);
    ASSERT_EQ(CodeDossierCourant, c.dossier);
    const RSelectionIFI& comptes = SelectionsIFI[kIFILiquidites];
    const int i = IndiceSelectionIFI(comptes, c.compte);
    ASSERT_GT(i, 0);
    EXPECT_EQ(ValeurSelectionIFI(comptes, i), 0.0f);
    const RSelectionIFI& rapport = SelectionsIFI[kIFIImmoRapport];
    const int j = IndiceSelectionIFI(rapport, c.immeuble);
    ASSERT_GT(j, 0);
    EXPECT_EQ(ValeurSelectionIFI(rapport, j), c.valeurImmeuble);
  }
}

// Escaping the choice between MARTIN's real assets and his simulation
// abandons the opening and leaves no dossier open: the adviser is told which
// dossier is not opened and which one was closed. The real assets' row is
// dated with the dossier's situation date (1 January 2025), without a time.
TEST_F(OuvertureEchantillon, EscapingTheChoiceOfSimulationSaysWhichDossierIsClosed) {
  const struct {
    const char* avant;
    const char* message;
  } cas[] = {
      {"", "! Le dossier de Pierre MARTIN n'est pas ouvert : le choix de son patrimoine a \xC3\xA9t\xC3\xA9 "
           "abandonn\xC3\xA9. Aucun dossier n'est ouvert."},
      {"010000031",
       "! Le dossier de Pierre MARTIN n'est pas ouvert : le choix de son patrimoine a \xC3\xA9t\xC3\xA9 "
       "abandonn\xC3\xA9. Le dossier de Marc BERNARD est ferm\xC3\xA9. Aucun dossier n'est ouvert."},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.avant);
    CodeDossierCourant = c.avant;
    testing::ScriptedHostForTest hote(
        "window CHERCHCL\n set NOM = MAR\n key TF0\n"
        "window LSTCLI2\n set CODCLI = 010000011\n key RET\n"
        "window LSTSIMUL\n key ESC\n");
    std::string code = CodeDossierCourant;
    OuvreDossierClient(code, true);
    EXPECT_EQ(CodeDossierCourant, "");
    EXPECT_EQ(code, "");
    const std::vector<std::string> messages = Messages(hote);
    EXPECT_EQ(messages, std::vector<std::string>{c.message});
    bool reel = false;
    for (const std::string& commande : hote.Commands())
      if (commande.find("PATRIMOINE REEL") != std::string::npos) {
        reel = true;
        EXPECT_NE(commande.find("01-01-2025\\t\\tPATRIMOINE REEL"), std::string::npos) << commande;
      }
    EXPECT_TRUE(reel);
  }
}

}  // namespace
}  // namespace velmora
