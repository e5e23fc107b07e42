// A whole screen driven by a scenario, as an end-to-end run drives it: the
// program opens a window, the scenario types into it, the program reads the
// fields back, checks them, shows its messages and asks a question; the
// transcript is checked line by line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/database/catalogue.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/operations.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "common/scripted_host_support.h"
#include "foundation/screens/entry_checks.h"
#include "foundation/screens/message_lists.h"
#include "platform/host/scenario.h"

namespace velmora {
namespace {

using testing::ScriptedHostForTest;

const char* kSituation = R"(
title   Date de situation
field   DATESITUATION  date
field   LIBELLE        text
field   OPTION         switch
answer  TF0  Valider
answer  ESC  Abandonner
)";

// The screen: entries until the date passes its check or the user leaves.
std::string SaisitSituation(std::string& date, std::string& libelle, std::string& option) {
  EnvoieCommandeWD("OUVRE,SITUATION.WDW");
  AfficheChamp("OPTION", "N");
  std::string reponse;
  while (true) {
    EnvoieCommandeWD("ECRAN,SAISIE");
    reponse = ReponseWD.substr(0, 3);
    if (reponse == "ESC") {
      EnvoieCommandeWD("OUINON,Abandonner la saisie de la date ?");
      if (ValeurRetourWD == 1) break;
      continue;
    }
    if (reponse == "TF0" && ControleDateSituation()) break;
  }
  RecupereChamp("DATESITUATION", 0, date);
  RecupereChamp("LIBELLE", 0, libelle);
  RecupereChamp("OPTION", 0, option);
  EnvoieCommandeWD("FERME");
  return reponse;
}

class ScenarioRun : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    HRaz("MESSAGES");
    EcritTexteItemHF("MESSAGES", 1, "00911");
    EcritTexteItemHF("MESSAGES", 2, "Date ant\xE9rieure \xE0 1980.");
    HAjoute("MESSAGES");
  }
  void TearDown() override {
    RazMessagesErreur();
    BaseHFTest::TearDown();
  }
};

TEST_F(ScenarioRun, EntryCheckMessagesAndQuestionFollowTheScenario) {
  ScriptedHostForTest hote(
      "window SITUATION\n"
      "  set DATESITUATION = 19791231\n"
      "  set LIBELLE = \"Bilan d\xC3\xA9" "but d'ann\xC3\xA9" "e\"   # UTF-8 in the scenario\n"
      "  set OPTION = 1\n"
      "  key TF0\n"
      "window MESSERR\n"
      "  key RET\n"
      "window SITUATION\n"
      "  key ESC\n"
      "no\n"
      "window SITUATION\n"
      "  set DATESITUATION = 20240101\n"
      "  current LIBELLE\n"
      "  key TF0\n",
      {{"SITUATION", kSituation}});
  std::string date, libelle, option;
  EXPECT_EQ(SaisitSituation(date, libelle, option), "TF0");
  EXPECT_EQ(date, "20240101");
  EXPECT_EQ(libelle, "Bilan d\xE9" "but d'ann\xE9" "e");
  EXPECT_EQ(option, "O");
  EXPECT_EQ(ChampCourantWD, "");  // the window is closed
  EXPECT_TRUE(hote.scenario().AtEnd());

  const std::string ligne = "Date ant\xC3\xA9rieure \xC3\xA0 1980." + std::string(50 - 23, ' ');
  const std::vector<std::string> attendu = {
      "> EX\xC3\xA9" "CUTE(\"OUVREFEN\",\"SITUATION\")",
      "> OUVRE,SITUATION.WDW",
      "> Ex\xC3\xA9" "cute(\"EstUnInterrupteur\", \"OPTION\")",
      "> RECUPERE,gsEstUnInterrupteurRetour",
      "> AFFICHE,OPTION=0",
      "> ECRAN,SAISIE",
      "< TF0",
      "> ECRAN,RECUPERE,DATESITUATION",
      "> EX\xC3\xA9" "CUTE(\"OUVREFEN\",\"MESSERR\")",
      "> OUVRE,MESSERR.WDW",
      "> LISTE,SUPPRIME,VISION01,*",
      "> LISTE,AJOUTE,VISION01=" + ligne,
      "> LISTE,SELECT,+,VISION01,1",
      "> AFFICHE,INDICELISTE=1",
      "> ECRAN,PREMIER,VISION01",
      "> AFFICHE,BORNEMAX=01",
      "> EXECUTE,BORNEMAX..ENTREE",
      "> ECRAN,SAISIE",
      "< RET",
      "> RECUPERE,VISION01",
      "> EX\xC3\xA9" "CUTE(\"FermeFen\")",
      "> FERME",
      "> ECRAN,PREMIER,DATESITUATION",
      "> ECRAN,SAISIE",
      "< ESC",
      "> OUINON,Abandonner la saisie de la date ?",
      "< no",
      "> ECRAN,SAISIE",
      "< TF0",
      "> ECRAN,RECUPERE,DATESITUATION",
      "> ECRAN,RECUPERE,DATESITUATION",
      "> ECRAN,RECUPERE,LIBELLE",
      "> ECRAN,RECUPERE,OPTION",
      "> Ex\xC3\xA9" "cute(\"EstUnInterrupteur\", \"OPTION\")",
      "> RECUPERE,gsEstUnInterrupteurRetour",
      "> EX\xC3\xA9" "CUTE(\"FermeFen\")",
      "> FERME",
  };
  EXPECT_EQ(hote.Lines(), attendu);
}

TEST_F(ScenarioRun, ScenarioThatDoesNotMatchEndsTheRunWithStatusTwo) {
  ScriptedHostForTest hote("window SITUATION\n  set DATESITUATION = 19791231\n  key TF0\n",
                           {{"SITUATION", kSituation}});
  std::string date, libelle, option;
  try {
    SaisitSituation(date, libelle, option);
    FAIL() << "the scenario should have run out";
  } catch (const ScenarioMismatch& e) {
    EXPECT_EQ(ScenarioMismatch::kExitStatus, 2);
    EXPECT_EQ(std::string(e.what()),
              "scenario exhausted after line 3: window MESSERR waits for an entry");
  }
}

}  // namespace
}  // namespace velmora
