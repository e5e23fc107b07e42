#include "foundation/system/chart_program.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/scratch_folder.h"
#include "foundation/system/files.h"
#include "foundation/host/host_bridge.h"
#include "common/scripted_host_support.h"
#include "platform/paths.h"
#include "platform/settings.h"

namespace velmora {
namespace {

using namespace velmora::testing;

// A window with the colour fields of the suite's windows.
const char* const kFenetreCouleurs =
    "title Couleurs\n"
    "field CNOIR text\nfield CBLEUFONCE text\nfield CVERTFONCE text\nfield CCYANFONCE text\n"
    "field CROUGEFONCE text\nfield CMAGENTAFONCE text\nfield CJAUNEFONCE text\n"
    "field CGRISCLAIR text\nfield CGRISFONCE text\nfield CBLEUCLAIR text\n"
    "field CVERTCLAIR text\nfield CCYANCLAIR text\nfield CROUGECLAIR text\n"
    "field CMAGENTACLAIR text\nfield CJAUNECLAIR text\nfield CBLANC text\n"
    "field CCOULEURMUR text\n";

class Chart : public ::testing::Test {
 protected:
  void SetUp() override {
    ReinitialiseCouleursEcran();
    dir_.Write("TEMP/run/x", "");
    RepertoireTemporaire = SystemPath(dir_.path()) + "\\TEMP\\run\\";
    SetInstallFolder(dir_.path());
  }
  void TearDown() override {
    RepertoireTemporaire.clear();
    SetInstallFolder("");
  }
  std::string Script() const { return ScratchFolder::Read(dir_ / "TEMP/run/fichier1.txt"); }
  ScratchFolder dir_;
  ScriptedHostForTest hote{"", {{"COULEURS", kFenetreCouleurs},
                                {"SANSCOULEURS", "title Menu\nfield CODE text\n"}}};
};

TEST_F(Chart, WritesTheScriptLineByLine) {
  EnvoieCommandeWD("OUVRE,COULEURS");
  EnvoieCommandeWD("AFFICHE,CBLANC=16777215");
  EnvoieCommandeWD("AFFICHE,CCOULEURMUR=12632256");
  hote.ClearTranscript();
  PiloteGrapheur("INIT", "ignored");
  EXPECT_EQ(CouleursEcran[15], "16777215");
  EXPECT_EQ(CouleurMur, "12632256");
  PiloteGrapheur("#PARAMETRES", "TYPEGRAPHE=5");
  PiloteGrapheur("#ETIQUETTES", "l'an 2024");  // a quote stays as it is
  PiloteGrapheur("#VALEURS", "1\r\nFIN=!");    // a line break cannot add a line
  EXPECT_EQ(Script(),
            "'#PARAMETRES','TYPEGRAPHE=5'\r\n'#ETIQUETTES','l'an 2024'\r\n"
            "'#VALEURS','1  FIN=!'\r\n");
  PiloteGrapheur("INIT", "");
  PiloteGrapheur("INIT", "");
  EXPECT_EQ(Script(), "");
  PiloteGrapheur("#POLICES", "FONT=ARIAL");
  EXPECT_EQ(Script(), "'#POLICES','FONT=ARIAL'\r\n");
  for (const std::string& c : hote.Commands()) EXPECT_EQ(c.rfind("ECRAN,RECUPERE,C", 0), 0u) << c;
}

// The menu window has no colour fields: the palette numbers stay, and the
// colours a window gave stay when the next one gives none.
TEST_F(Chart, AWindowWithoutColourFieldsKeepsTheColoursKnown) {
  EnvoieCommandeWD("OUVRE,SANSCOULEURS");
  LitCouleursEcran();
  EXPECT_EQ(CouleursEcran[14], "14");
  EXPECT_EQ(CouleurMur, "7");
  EnvoieCommandeWD("FERME");
  EnvoieCommandeWD("OUVRE,COULEURS");
  EnvoieCommandeWD("AFFICHE,CJAUNECLAIR=$00FFFF");
  LitCouleursEcran();
  EXPECT_EQ(CouleursEcran[14], "$00FFFF");
  EnvoieCommandeWD("FERME");
  EnvoieCommandeWD("OUVRE,SANSCOULEURS");
  LitCouleursEcran();
  EXPECT_EQ(CouleursEcran[14], "$00FFFF");
}

TEST_F(Chart, RunsTheConfiguredProgramOnTheScript) {
  // The stand-in chart program copies the script it is given.
  const std::string prog = dir_.Write("grapheur.sh", "#!/bin/sh\ncp \"$1\" \"$1.vu\"\n");
  chmod(prog.c_str(), 0755);
  dir_.Write("registry.ini", "[Programs]\nRURERE.EXE=" + prog + "\n");
  PiloteGrapheur("INIT", "");
  PiloteGrapheur("#SERIES", "A");
  PiloteGrapheur("FIN", "");
  EXPECT_EQ(ScratchFolder::Read(dir_ / "TEMP/run/fichier1.txt.vu"), "'#SERIES','A'\r\n");
  for (const std::string& c : hote.Commands()) EXPECT_EQ(c.find("ERREUR"), std::string::npos);
}

TEST_F(Chart, AMissingProgramIsReportedAndTheCallerGoesOn) {
  PiloteGrapheur("INIT", "");
  hote.ClearTranscript();
  PiloteGrapheur("TERMINE", "");
  EXPECT_EQ(hote.Commands(),
            std::vector<std::string>{"ERREUR,Erreur sur lancement du grapheur"});
}

TEST_F(Chart, AScriptThatCannotBeWrittenIsReported) {
  // A link planted in the work folder is not followed.
  const std::string victim = dir_.Write("victim", "keep");
  ASSERT_EQ(symlink(victim.c_str(), (dir_ / "TEMP/run/fichier1.txt").c_str()), 0);
  PiloteGrapheur("INIT", "");
  PiloteGrapheur("#VALEURS", "1");
  EXPECT_EQ(ScratchFolder::Read(victim), "keep");
  std::vector<std::string> erreurs;
  for (const std::string& c : hote.Commands())
    if (c.rfind("ERREUR", 0) == 0) erreurs.push_back(c);
  EXPECT_EQ(erreurs, std::vector<std::string>(2, "ERREUR,Problème d'exécution du grapheur !"));
  RepertoireTemporaire.clear();
  hote.ClearTranscript();
  PiloteGrapheur("#VALEURS", "1");
  EXPECT_EQ(hote.Commands().size(), 1u);
}

}  // namespace
}  // namespace velmora
