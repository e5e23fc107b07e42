#include "foundation/host/host_bridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "platform/host/host_library.h"

namespace velmora {
namespace {

using Commands = std::vector<std::string>;
using testing::ScriptedHostForTest;

TEST(EnvoieCommandeWD, RewritesCommandFormsIntoTheHostSyntax) {
  struct Cas {
    const char* envoye;
    Commands recu;
  };
  const Cas cas[] = {
      {"OUVRE,SAICOMM1.WDW", {"EX\xE9" "CUTE(\"OUVREFEN\",\"SAICOMM1\")", "OUVRE,SAICOMM1.WDW"}},
      {"ouvre,saicomm1.wdw", {"EX\xE9" "CUTE(\"OUVREFEN\",\"SAICOMM1\")", "ouvre,saicomm1.wdw"}},
      {"OUVRE,AFFRGPD", {"EX\xE9" "CUTE(\"OUVREFEN\",\"AFFRGPD\")", "OUVRE,AFFRGPD"}},
      {"FERME", {"EX\xE9" "CUTE(\"FermeFen\")", "FERME"}},
      {"EXECUTE,GEREECRAN", {"ex\xE9" "cute(\"GEREECRAN\")"}},
      {"EXECUTE,GERE ECRAN ", {"ex\xE9" "cute(\"GEREECRAN\")"}},
      {"EXECUTE,ONGLET1.CLI", {"EXECUTE,ONGLET1.CLI"}},
      {"EXECUTER,BT_REDIM.CLI", {"EXECUTER,BT_REDIM.CLI"}},
      {"EXECUTE,BTN_COULEUR.CLI", {"EXECUTE,BTN_COULEUR.CLI"}},
      {"Ex\xE9" "cute(\"EstUnInterrupteur\", \"MARIE\")",
       {"Ex\xE9" "cute(\"EstUnInterrupteur\", \"MARIE\")"}},
      {"ECRAN,SAISIE/CR/CONTROLE", {"ECRAN,SAISIE"}},
      {"ERREUR,Le champ \"Nom\" est vide", {"ERREUR,Le champ 'Nom' est vide"}},
      // A message that merely holds the word is no procedure call.
      {"INFO,Pensez \xE0 execute le calcul", {"INFO,Pensez \xE0 execute le calcul"}},
  };
  for (const auto& c : cas) {
    ScriptedHostForTest hote("window SAICOMM1\n key RET\n");
    EnvoieCommandeWD("OUVRE,SAICOMM1");
    hote.ClearTranscript();
    EnvoieCommandeWD(c.envoye);
    EXPECT_EQ(hote.Commands(), c.recu) << c.envoye;
  }
}

TEST(EnvoieCommandeWD, SuspensionFlagsKeepEveryCommandFromTheHost) {
  ScriptedHostForTest hote("window MENUIM\n key A01\n");
  EnvoieCommandeWD("OUVRE,MENUIM");
  EnvoieCommandeWD("ECRAN,SAISIE");
  ASSERT_EQ(ReponseWD, "A01");
  hote.ClearTranscript();
  for (int* drapeau : {&ImpressionEnCours, &CalculSilencieux}) {
    *drapeau = 1;
    EnvoieCommandeWD("FERME");
    EnvoieCommandeWD("OUVRE,AUTRE");
    EnvoieCommandeWD("ECRAN,SAISIE");
    EXPECT_TRUE(hote.Lines().empty());
    EXPECT_EQ(ReponseWD, "A01");
    *drapeau = 0;
  }
  EXPECT_EQ(hote.host().OpenWindows(), 1u);
}

TEST(EnvoieCommandeWD, OnlyTheEntryChangesTheAnswerCode) {
  ScriptedHostForTest hote("window SAICOMM1\n key TF0\nwindow SAICOMM1\n set COMMENTE = Bonjour\n key TF0\n",
                           {{"SAICOMM1", "field COMMENTE memo\n"}});
  ReponseWD = "XYZ";
  EnvoieCommandeWD("OUVRE,SAICOMM1");
  EXPECT_EQ(ReponseWD, "XYZ");
  EnvoieCommandeWD("ECRAN,SAISIE/CR");
  EXPECT_EQ(ReponseWD, "TF0");
  EnvoieCommandeWD("FERME");
  hote.ClearTranscript();
  EnvoieCommandeWD("OUVRE,SAICOMM1");
  EnvoieCommandeWD("ECRAN,SAISIE/CR");
  ReponseWD = "RET";
  EnvoieCommandeWD("ECRAN,RECUPERE,COMMENTE");
  EXPECT_EQ(ReponseWD, "RET");
  EXPECT_EQ(TexteRetourWD, "Bonjour");
  EXPECT_EQ(TexteLongRetourWD, "Bonjour");
  EXPECT_EQ(hote.Lines(), (Commands{"> EX\xC3\xA9" "CUTE(\"OUVREFEN\",\"SAICOMM1\")",
                                    "> OUVRE,SAICOMM1", "> ECRAN,SAISIE", "< TF0",
                                    "> ECRAN,RECUPERE,COMMENTE"}));
}

TEST(EnvoieCommandeWD, CutsACommandTo254Characters) {
  ScriptedHostForTest hote("");
  const std::string longue = "INFO," + std::string(250, 'a');
  ASSERT_EQ(longue.size(), 255u);
  EnvoieCommandeWD(longue);
  ASSERT_EQ(hote.Commands().size(), 1u);
  EXPECT_EQ(hote.Commands()[0], longue.substr(0, 254));
  EXPECT_EQ(CommandeWD, longue.substr(0, 254));
}

TEST(EnvoieCommandeWD, StartsTheModuleOnceAndAgainAfterItsEnd) {
  ScriptedHostForTest hote("");
  EXPECT_EQ(ModuleWDDemarre[0], 0);
  EnvoieCommandeWD("MULTITACHE,-1");
  EXPECT_EQ(ModuleWDDemarre[0], 1);
  EXPECT_EQ(ContexteWD[1], 2);
  EXPECT_TRUE(hote.host().started());
  TermineModuleWD();
  EXPECT_EQ(ModuleWDDemarre[0], 0);
  EXPECT_FALSE(hote.host().started());
  TermineModuleWD();  // nothing to end
  EnvoieCommandeWD("MULTITACHE,-1");
  EXPECT_TRUE(hote.host().started());
}

TEST(EnvoieCommandeWD, YesNoAnswerComesBackAsTheIntegerResult) {
  ScriptedHostForTest hote("yes\nno\n");
  EnvoieCommandeWD("OUINON,D\xE9sirez-vous quitter le logiciel ?");
  EXPECT_EQ(ValeurRetourWD, 1);
  EnvoieCommandeWD("OUINON,Encore ?");
  EXPECT_EQ(ValeurRetourWD, 0);
}

TEST(LitTexteContexteWD, StopsAtZeroCarriageReturnCountOrCapacity) {
  ReinitialiseHoteWD();
  const char texte[] = "ABC\rDEF";
  for (int i = 0; i < 7; ++i) ContexteWD[14 + i] = static_cast<uint8_t>(texte[i]);
  std::string s;
  LitTexteContexteWD(s, 255, 14, 206);
  EXPECT_EQ(s, "ABC");
  LitTexteContexteWD(s, 2, 14, 206);
  EXPECT_EQ(s, "AB");
  LitTexteContexteWD(s, 255, 238, 10);  // never past the record
  EXPECT_EQ(s.size(), 0u);
}

TEST(TexteSurPourCommande, DataCannotAddLinesOrCells) {
  EXPECT_EQ(TexteSurPourCommande("a\r\nb\tc"), "a  b\tc");
  EXPECT_EQ(CelluleSurePourCommande("a\r\nb\tc"), "a  b c");
  EXPECT_EQ(TexteSurPourCommande("D\xE9j\xE0 vu"), "D\xE9j\xE0 vu");
}

}  // namespace
}  // namespace velmora
