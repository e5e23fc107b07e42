#include "shell/startup/startup.h"

#include <filesystem>
#include <gtest/gtest.h>

#include <algorithm>

#include "common/scripted_host_support.h"
#include "common/window_texts.h"
#include "exchange/outside_program.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "foundation/system/processes.h"
#include "platform/files.h"
#include "platform/process.h"
#include "shell/startup/installation_support.h"
#include "shell/startup/setup.h"

namespace velmora {
namespace {

using testing::InstallationTest;
using testing::ScriptedHostForTest;

bool ContientMessage(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

bool ContientDebut(const std::vector<std::string>& v, const std::string& s) {
  return std::any_of(v.begin(), v.end(), [&](const std::string& l) { return l.rfind(s, 0) == 0; });
}

class StartupTest : public InstallationTest {};

TEST_F(StartupTest, FirstStartShowsTheNoticeAndTheMenuThenQuitsCleanly) {
  PoseExecutable("20260415");
  ScriptedHostForTest hote(R"(
window AFFRGPD
  key TF0
window MENUIM
  key ESC
yes
)");
  DemarreLogiciel();
  const std::vector<std::string> c = hote.Commands();
  EXPECT_TRUE(ContientMessage(c, "OUVRE,AFFRGPD"));
  EXPECT_TRUE(ContientMessage(c, "WINDOWS,TCOURANT,VELMORA : Version du 15-04-2026"));
  EXPECT_TRUE(ContientMessage(c, "AFFICHE,DATEVERSION=VELMORA : Version du 15-04-2026"));
  EXPECT_TRUE(ContientMessage(c, "OUINON,D\xE9sirez-vous quitter le logiciel ?"));
  EXPECT_TRUE(ContientMessage(c, "ex\xE9" "cute(\"EnregistreHisto\")"));
  EXPECT_TRUE(ContientMessage(c, "Projet,"));
  EXPECT_FALSE(ContientDebut(c, "OuiNon,Votre derni\xE8re mise \xE0 jour"));
  const std::string param = LitParam();
  EXPECT_NE(param.find("DATEMAJ=20260415,"), std::string::npos) << param;
  EXPECT_NE(param.find("RGPD_IM=1,,"), std::string::npos) << param;
  EXPECT_NE(param.find("DERNUMCLI=,"), std::string::npos) << param;
  EXPECT_NE(param.find("SECURITE=OUI,"), std::string::npos) << param;
  EXPECT_EQ(DossiersTemporairesRestants(), 0);
  // sys.qor holds the three print settings once the program has run.
  const std::string sysqor = testing::ScratchFolder::Read(programme + "/sys.qor");
  EXPECT_NE(sysqor.find("Mode=Nouvelle"), std::string::npos) << sysqor;
  EXPECT_NE(sysqor.find("Taille=15,15,20,10"), std::string::npos) << sysqor;
  // A normal quit leaves no store file open and ends the database context.
  EXPECT_FALSE(BaseHFOuverte());
  EXPECT_EQ(ContexteHF, 0);
}

// The transcript lines from the answer `code` of the menu to the next entry
// of the menu, both excluded.
std::vector<std::string> ApresCode(const std::vector<std::string>& lignes,
                                   const std::string& code) {
  auto debut = std::find(lignes.begin(), lignes.end(), "< " + code);
  EXPECT_NE(debut, lignes.end()) << code;
  if (debut == lignes.end()) return {};
  ++debut;
  auto fin = std::find(debut, lignes.end(), "> ECRAN,SAISIE");
  return {debut, fin};
}

TEST_F(StartupTest, AMenuCodeOutsideTheTableOnlyShowsTheMenuAgain) {
  ScriptedHostForTest hote(R"(
window AFFRGPD
  key TF0
window MENUIM
  key A05
window MENUIM
  key G52
window MENUIM
  key ESC
yes
)",
                           // A menu whose suite has a product this program lacks.
                           {{"MENUIM", testing::ShippedWindowText("MENUIM") +
                                           "\nanswer  A05  Module d'un autre produit\n"}});
  DemarreLogiciel();
  const std::vector<std::string> lignes = hote.Lines();
  const std::vector<std::string> a05 = ApresCode(lignes, "A05");
  std::vector<std::string> g52 = ApresCode(lignes, "G52");
  ASSERT_GE(g52.size(), 2u);
  // "G52" belongs to a module not built yet: it says so, then the same
  // display of the menu as after "A05".
  const std::string message =
      "La simulation d'investissement locatif n'est pas encore disponible dans cette version.";
  EXPECT_EQ(g52[0], "> ERREUR," + message);
  EXPECT_EQ(g52[1], "! " + message);
  g52.erase(g52.begin(), g52.begin() + 2);
  EXPECT_EQ(a05, g52);
  EXPECT_FALSE(a05.empty());
}

// The menu's data collection and the dossier's assets belong to another
// program of the suite: the adviser is told so, and the menu comes back.
TEST_F(StartupTest, TheSuitesButtonsSayTheirWorkIsAnotherProgramsWork) {
  struct Cas {
    const char* bouton;
    const char* message;
  };
  const Cas cas[] = {
      {"COLLECTE",
       "! La collecte des donn\xC3\xA9""es se fait dans le logiciel de gestion des dossiers de la "
       "suite : elle ne fait pas partie de ce programme."},
      {"PATRIMOINE",
       "! Le patrimoine du dossier se saisit et se consulte dans le logiciel de gestion des "
       "dossiers de la suite : ce programme le lit pour ses simulations et ses \xC3\xA9tudes, "
       "sans l'afficher."},
  };
  std::string scenario = "window AFFRGPD\n  key TF0\n";
  for (const Cas& c : cas)
    scenario += std::string("window MENUIM\n  current ") + c.bouton + "\n  key RET\n";
  ScriptedHostForTest hote(scenario + "window MENUIM\n  key ESC\nyes\n");
  DemarreLogiciel();
  const std::vector<std::string> lignes = hote.Lines();
  for (const Cas& c : cas)
    EXPECT_EQ(std::count(lignes.begin(), lignes.end(), std::string(c.message)), 1)
        << c.bouton << ::testing::PrintToString(lignes);
}

TEST_F(StartupTest, EscapingTheNoticeEndsWithoutTheMenu) {
  ScriptedHostForTest hote("window AFFRGPD\n  key ESC\n");
  DemarreLogiciel();
  const std::vector<std::string> c = hote.Commands();
  EXPECT_FALSE(ContientDebut(c, "OUVRE,MENUIM"));
  EXPECT_EQ(LitParam().find("RGPD_IM"), std::string::npos);
  EXPECT_NE(LitParam().find("DERNUMCLI="), std::string::npos);
  EXPECT_EQ(DossiersTemporairesRestants(), 0);
}

TEST_F(StartupTest, TheOutsideTaxProgramIsLookedForOnceTheSetUpSucceeded) {
  ParametresOvd.Statut = 0;
  ASSERT_FALSE(FolderExists(base + "/DECLARATIONS"));
  ScriptedHostForTest hote("window AFFRGPD\n  key ESC\n");
  DemarreLogiciel();
  EXPECT_EQ(ParametresOvd.Statut, kOvdAbsent);
  // The exchange folder the tax computations and the transfers share.
  EXPECT_TRUE(FolderExists(base + "/DECLARATIONS"));
}

TEST_F(StartupTest, AnyValueOfTheNoticeKeyCountsAsAccepted) {
  EcritParam("USER=VELMORA,\r\nREPERTOIREF=..\\BASE\\,\r\nRGPD_IM=0,\r\n");
  ScriptedHostForTest hote("window MENUIM\n  key ESC\nyes\n");
  DemarreLogiciel();
  EXPECT_FALSE(ContientMessage(hote.Commands(), "OUVRE,AFFRGPD"));
}

TEST_F(StartupTest, TheUpdateQuestionComesAfterSixtyDays) {
  struct Cas {
    const char* executable;  // DATEMAJ takes its date; today is 20-05-2026
    const char* edition;
    bool question;
  };
  const Cas cas[] = {
      {"20260321", "VELMORA", false},  // 60 days
      {"20260320", "VELMORA", true},   // 61 days
      {"20260320", "BX4N", false},
      {"20260320", "DUQL", false},
  };
  for (const Cas& c : cas) {
    // A fresh installation for each case (the first replaces the fixture's).
    TearDown();
    std::filesystem::remove_all(base);
    SetUp();
    EcritParam(std::string("USER=") + c.edition + ",\r\nREPERTOIREF=..\\BASE\\,\r\n");
    PoseExecutable(c.executable);
    // (The transcript writes the line break of the question as \r\n.)
    ScriptedHostForTest hote(c.question ? "no\nwindow AFFRGPD\n  key ESC\n"
                                        : "window AFFRGPD\n  key ESC\n");
    DemarreLogiciel();
    EXPECT_EQ(ContientDebut(hote.Commands(),
                            "OuiNon,Votre derni\xE8re mise \xE0 jour remonte \xE0 plus de 60 "
                            "jours, souhaitez-vous lancer une \\r\\nmise \xE0 jour maintenant ?"),
              c.question)
        << c.executable << " " << c.edition;
  }
}

TEST_F(StartupTest, AcceptingTheUpdateStartsTheToolAndSkipsTheMenu) {
  PoseExecutable("20260101");
  const std::string outil = racine.Write("outil/lumiral", "#!/bin/sh\nexec sleep 30\n");
  ASSERT_EQ(chmod(outil.c_str(), 0700), 0);
  EcritReglages("[Programs]\nLUMIRAL.EXE=" + outil + "\n");
  ScriptedHostForTest hote("yes\n");
  DemarreLogiciel();
  EXPECT_EQ(StartedProcessesNamed("LUMIRAL.EXE").size(), 1u);
  TueProcessus("LUMIRAL.EXE", true);
  EXPECT_FALSE(ContientDebut(hote.Commands(), "OUVRE,AFFRGPD"));
  EXPECT_FALSE(ContientDebut(hote.Commands(), "OUVRE,MENUIM"));
  EXPECT_NE(LitParam().find("DERNUMCLI="), std::string::npos);
  EXPECT_EQ(DossiersTemporairesRestants(), 0);
}

TEST_F(StartupTest, ASetUpErrorIsShownAndTheShutdownStillRuns) {
  // No adviser: nobody can be chosen.
  AjouteFixture("UTILISAT", "");
  EcritParam("USER=VELMORA,\r\nREPERTOIREF=..\\BASE2\\,\r\nDERNUMCLI=010000041,\r\n");
  ScriptedHostForTest hote("");
  DemarreLogiciel();
  const std::vector<std::string> c = hote.Commands();
  EXPECT_TRUE(ContientMessage(c, "ERREUR,D\xE9tection de l'erreur num\xE9ro : 88"));
  EXPECT_FALSE(ContientDebut(c, "OUVRE,MENUIM"));
  EXPECT_TRUE(ContientMessage(c, "Projet,"));
  // A dossier nobody could open is not offered again at the next start.
  EXPECT_NE(LitParam().find("DERNUMCLI=,"), std::string::npos) << LitParam();
  EXPECT_EQ(DossiersTemporairesRestants(), 0);
}


}  // namespace
}  // namespace velmora
