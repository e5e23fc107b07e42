#include "foundation/screens/fixed_column_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/host/host_bridge.h"
#include "common/scripted_host_support.h"
#include "platform/desktop.h"

namespace velmora {
namespace {

using Commands = std::vector<std::string>;
using testing::ScriptedHostForTest;

// Line i at index i, as in the shared table of text lines.
std::vector<std::string> LignesColonnes(std::vector<std::string> lignes) {
  lignes.insert(lignes.begin(), std::string());
  return lignes;
}

TEST(CalculeBornesColonnes, CutsLinesAtTheWidthsGiven) {
  CalculeBornesColonnes("10,5");
  ASSERT_EQ(NbColonnes, 2);
  EXPECT_EQ(CelluleColonne("DUPONT    12.50", 1), "DUPONT    ");
  EXPECT_EQ(CelluleColonne("DUPONT    12.50", 2), "12.50");
  EXPECT_EQ(CelluleColonne("DUPONT", 2), "");

  CalculeBornesColonnes("");
  ASSERT_EQ(NbColonnes, 1);
  EXPECT_EQ(BornesColonnes[1], 80);
  const std::string longue(100, 'x');
  EXPECT_EQ(CelluleColonne(longue, 1).size(), 79u);

  CalculeBornesColonnes("3,abc,2");  // not a number: width 0
  ASSERT_EQ(NbColonnes, 3);
  EXPECT_EQ(CelluleColonne("ABCDE", 2), "");
  EXPECT_EQ(CelluleColonne("ABCDE", 3), "DE");
}

TEST(CalculeBornesColonnes, KeepsAtMostTwentyColumns) {
  std::string largeurs;
  for (int i = 0; i < 30; ++i) largeurs += "2,";
  CalculeBornesColonnes(largeurs);
  EXPECT_EQ(NbColonnes, kMaxColonnesVision);
  EXPECT_EQ(BornesColonnes[kMaxColonnesVision], 41);
}

TEST(CalculeAlignementsColonnes, TheFirstFilledCellDecides) {
  CalculeBornesColonnes("10,5,4,3");
  const auto lignes = LignesColonnes({"DUPONT    12.50     ", "          1/2  ABC  ", "MARTIN    -3,0 12   "});
  CalculeAlignementsColonnes(lignes, 3);
  EXPECT_EQ(AlignementsColonnes[1], "");        // text
  EXPECT_EQ(AlignementsColonnes[2], "\x04");    // numeric
  EXPECT_EQ(AlignementsColonnes[3], "");        // "ABC" on line 2 decides
  EXPECT_EQ(AlignementsColonnes[4], "\x04");    // never filled
}

class ListesVision : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDesktopOpener([](const std::string&) { return true; });
  }
  void TearDown() override { SetDesktopOpener({}); }
};

TEST_F(ListesVision, TableChoiceFillsTheRowsAndReturnsTheChosenOne) {
  ScriptedHostForTest hote("window LSTSIMUL\n select TABLEVISION = 2\n key RET\n");
  EnvoieCommandeWD("OUVRE,LSTSIMUL.WDW");
  hote.ClearTranscript();
  const auto lignes = LignesColonnes({"DUPONT    12.50", "MARTIN     7.25"});
  int choisie = 0;
  std::string reponse;
  ChoisitDansTableVision(0, 2, lignes, "10,5", "", 0, choisie, reponse);
  EXPECT_EQ(reponse, "RET");
  EXPECT_EQ(choisie, 2);
  const Commands attendu = {
      "MULTITACHE,-1",
      "TABLE,SUPPRIME,TABLEVISION,*",
      "MULTITACHE,-1",
      "TABLE,AJOUTE,TABLEVISION=DUPONT\\t12.50\\t",
      "TABLE,AJOUTE,TABLEVISION=MARTIN\\t7.25\\t",
      "TABLE,SELECT,+,TABLEVISION,1",
      "ECRAN,PREMIER,TABLEVISION",
      "MULTITACHE,-1",
      "ECRAN,SAISIE",
      "MULTITACHE,-1",
      "TABLE,SELECTION,?,TABLEVISION",
  };
  EXPECT_EQ(hote.Commands(), attendu);
}

TEST_F(ListesVision, LeavingWithEscapeGivesRowOneAndHelpReturnsToTheSameList) {
  ScriptedHostForTest hote(
      "window LSTSIMUL\n key TF1\n"
      "window ASSISTE\n key ESC\n"
      "window LSTSIMUL\n select TABLEVISION = 3\n key ESC\n");
  EnvoieCommandeWD("OUVRE,LSTSIMUL.WDW");
  const auto lignes = LignesColonnes({"a\t", "b\t", "c\t"});
  int choisie = 0;
  std::string reponse;
  ChoisitDansTableVision(1, 3, lignes, "", ";LA RESTRUCTURATION DU PATRIMOINE", 2, choisie,
                         reponse);
  EXPECT_EQ(reponse, "ESC");
  EXPECT_EQ(choisie, 1);
  const Commands commandes = hote.Commands();
  EXPECT_EQ(std::count(commandes.begin(), commandes.end(), "TABLE,SUPPRIME,TABLEVISION,*"), 1);
  EXPECT_EQ(std::count(commandes.begin(), commandes.end(), "TABLE,SELECT,+,TABLEVISION,2"), 1);
  EXPECT_EQ(std::count(commandes.begin(), commandes.end(), "AFFICHE,LETOPIC1=LA_RESTRUCTURATION_DU_PATRIMOINE"), 1);
  EXPECT_EQ(hote.host().Top()->tables["TABLEVISION"].rows.size(), 3u);
}

TEST_F(ListesVision, DataInARowCannotAddCellsOrLines) {
  ScriptedHostForTest hote("window LSTSIMUL\n key RET\n");
  EnvoieCommandeWD("OUVRE,LSTSIMUL.WDW");
  const auto lignes = LignesColonnes({"A\tB\rC     12"});
  int choisie = 0;
  std::string reponse;
  ChoisitDansTableVision(0, 5, lignes, "10,5", "", 1, choisie, reponse);  // 5 > lines held
  const auto& rows = hote.host().Top()->tables["TABLEVISION"].rows;
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], "A B C\t12\t");
}

TEST_F(ListesVision, ListPerColumnGetsThePrefixOfNumericColumns) {
  ScriptedHostForTest hote("window MESSERR\n select VISION01 = 2\n key RET\n");
  EnvoieCommandeWD("OUVRE,MESSERR.WDW");
  hote.ClearTranscript();
  const auto lignes = LignesColonnes({"DUPONT    12.50", "LE \"GRAND\" 3.00"});
  int choisie = 0;
  std::string reponse;
  AfficheListeVision(2, lignes, "10,5", "", 0, choisie, reponse);
  EXPECT_EQ(reponse, "RET");
  EXPECT_EQ(choisie, 2);
  const Commands attendu = {
      "LISTE,SUPPRIME,VISION01,*",
      "LISTE,SUPPRIME,VISION02,*",
      "LISTE,AJOUTE,VISION01=DUPONT    ",
      "LISTE,AJOUTE,VISION02=\\x0412.50",
      "LISTE,AJOUTE,VISION01=LE 'GRAND'",
      "LISTE,AJOUTE,VISION02=\\x04 3.00",
      "LISTE,SELECT,+,VISION01,1",
      "AFFICHE,INDICELISTE=1",
      "LISTE,SELECT,+,VISION02,1",
      "AFFICHE,INDICELISTE=1",
      "ECRAN,PREMIER,VISION01",
      "AFFICHE,BORNEMAX=02",
      "EXECUTE,BORNEMAX..ENTREE",
      "ECRAN,SAISIE",
      "RECUPERE,VISION01",
  };
  EXPECT_EQ(hote.Commands(), attendu);
}

}  // namespace
}  // namespace velmora
