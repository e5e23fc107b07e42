#include "foundation/screens/message_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/database/catalogue.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/operations.h"
#include "foundation/host/host_bridge.h"
#include "common/scripted_host_support.h"
#include "foundation/text/conversions.h"

namespace velmora {
namespace {

using Commands = std::vector<std::string>;
using testing::ScriptedHostForTest;

void AjouteLigneMessage(const std::string& cle, const std::string& texte) {
  HRaz("MESSAGES");
  EcritTexteItemHF("MESSAGES", 1, cle);
  EcritTexteItemHF("MESSAGES", 2, texte);
  HAjoute("MESSAGES");
}

class MessageLists : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    AjouteLigneMessage("00121", "La date de naissance est");
    AjouteLigneMessage("00122", "post\xE9rieure \xE0 la date du jour.");
    AjouteLigneMessage("00431", "Date invalide\xFF!");
    AjouteLigneMessage("00432", "Saisissez AAAAMMJJ.");
    RazMessagesErreur();
    RazMessagesInfo();
  }
  void TearDown() override {
    RazMessagesErreur();
    RazMessagesInfo();
    BaseHFTest::TearDown();
  }
  static std::string Ligne(const std::string& texte) { return AjusteLongueur(texte, 50); }
};

TEST_F(MessageLists, CodesArePendingOnceAndOnlyWhenTheFileHasTheirText) {
  AjouteMessageErreur("0012");
  AjouteMessageErreur("0012");
  AjouteMessageErreur("00121");  // cut to 4 characters: the same code
  AjouteMessageErreur("0099");   // no text
  AjouteMessageErreur("");
  EXPECT_EQ(NbMessagesErreur(), 1);
  EXPECT_EQ(MessagesErreur[1], "0012");
  AjouteMessageInfo("0043");
  EXPECT_EQ(NbMessagesInfo(), 1);
  EXPECT_EQ(NbMessagesErreur(), 1);  // two independent lists
  RazMessagesErreur();
  EXPECT_EQ(NbMessagesErreur(), 0);
  EXPECT_EQ(MessagesErreur[1], "");
}

TEST_F(MessageLists, AFullListRefusesFurtherCodes) {
  for (int i = 1000; i <= 1100; ++i)
    AjouteLigneMessage(std::to_string(i) + "1", "Message " + std::to_string(i));
  for (int i = 1000; i <= 1100; ++i) AjouteMessageErreur(std::to_string(i));
  EXPECT_EQ(NbMessagesErreur(), kCapaciteMessages);
  EXPECT_EQ(MessagesErreur[kCapaciteMessages], "1099");
  AjouteMessageErreur("1100");
  EXPECT_EQ(NbMessagesErreur(), kCapaciteMessages);
}

TEST_F(MessageLists, TwoMessagesOfTwoLinesShowAsFiveLines) {
  ScriptedHostForTest hote("window MESSERR\n key RET\n");
  AjouteMessageErreur("0012");
  AjouteMessageErreur("0043");
  std::string reponse;
  AfficheMessagesErreur(reponse);
  EXPECT_EQ(reponse, "RET");
  const Commands attendu = {
      "EX\xE9" "CUTE(\"OUVREFEN\",\"MESSERR\")",
      "OUVRE,MESSERR.WDW",
      "LISTE,SUPPRIME,VISION01,*",
      "LISTE,AJOUTE,VISION01=" + Ligne("La date de naissance est"),
      "LISTE,AJOUTE,VISION01=" + Ligne("post\xE9rieure \xE0 la date du jour."),
      "LISTE,AJOUTE,VISION01=" + Ligne(""),
      "LISTE,AJOUTE,VISION01=" + Ligne("Date invalide !"),  // character 255 read as a blank
      "LISTE,AJOUTE,VISION01=" + Ligne("Saisissez AAAAMMJJ."),
      "LISTE,SELECT,+,VISION01,1",
      "AFFICHE,INDICELISTE=1",
      "ECRAN,PREMIER,VISION01",
      "AFFICHE,BORNEMAX=05",
      "EXECUTE,BORNEMAX..ENTREE",
      "ECRAN,SAISIE",
      "RECUPERE,VISION01",
      "EX\xE9" "CUTE(\"FermeFen\")",
      "FERME",
  };
  EXPECT_EQ(hote.Commands(), attendu);
  EXPECT_EQ(NbMessagesErreur(), 2);  // showing does not empty the list
}

TEST_F(MessageLists, AnEmptyErrorListStillOpensTheWindowButInformationShowsNothing) {
  ScriptedHostForTest hote("window MESSERR\n key ESC\n");
  std::string reponse = "XXX";
  AfficheMessagesInfo(reponse);
  EXPECT_TRUE(hote.Commands().empty());
  EXPECT_EQ(reponse, "XXX");
  AfficheMessagesErreur(reponse);
  EXPECT_EQ(reponse, "ESC");
  const Commands commandes = hote.Commands();
  EXPECT_NE(std::find(commandes.begin(), commandes.end(), "AFFICHE,BORNEMAX=00"), commandes.end());
}

TEST_F(MessageLists, OtherAnswersShowTheListAgain) {
  ScriptedHostForTest hote("window MESSINFO\n key PGD\nwindow MESSINFO\n key TF0\n",
                           {{"MESSINFO", "list VISION01\nfield INDICELISTE number\n"
                                         "field BORNEMAX number\n"}});
  AjouteMessageInfo("0043");
  std::string reponse;
  AfficheMessagesInfo(reponse);
  EXPECT_EQ(reponse, "TF0");
  EXPECT_TRUE(hote.scenario().AtEnd());
  EXPECT_EQ(hote.host().OpenWindows(), 0u);
}

}  // namespace
}  // namespace velmora
