#include "foundation/host/host_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/host/host_bridge.h"
#include "common/scripted_host_support.h"

namespace velmora {
namespace {

using Commands = std::vector<std::string>;
using testing::ScriptedHostForTest;

const char* kFiche = R"(
field NOMCLI   text
field XOUINON  switch
field LIBJAUGE gauge
field NOTES    text
table FLUX     ANNEE MONTANT
list  CHOIX
)";

const std::string kSwitchQuery = "Ex\xE9" "cute(\"EstUnInterrupteur\", \"XOUINON\")";

class HostFields : public ::testing::Test {
 protected:
  HostFields() : hote_("", {{"FICHE", kFiche}}) {
    EnvoieCommandeWD("OUVRE,FICHE");
    hote_.ClearTranscript();
  }
  ScriptedHostForTest hote_;
};

TEST_F(HostFields, AfficheChampConvertsSwitchValuesOnlyForExactOAndN) {
  struct Cas {
    const char* champ;
    const char* valeur;
    Commands envoye;
  };
  const Cas cas[] = {
      {"XOUINON", "O", {kSwitchQuery, "RECUPERE,gsEstUnInterrupteurRetour", "AFFICHE,XOUINON=1"}},
      {"XOUINON", "N  ", {kSwitchQuery, "RECUPERE,gsEstUnInterrupteurRetour", "AFFICHE,XOUINON=0"}},
      {"NOMCLI", "O",
       {"Ex\xE9" "cute(\"EstUnInterrupteur\", \"NOMCLI\")", "RECUPERE,gsEstUnInterrupteurRetour",
        "AFFICHE,NOMCLI=O"}},
      {"XOUINON", "OUI", {"AFFICHE,XOUINON=OUI"}},
      {"XOUINON", "o", {"AFFICHE,XOUINON=o"}},
      {"NOM CLI", "Dupont   ", {"AFFICHE,NOMCLI=Dupont"}},
      {"NOMCLI", "Le \"Grand\" ", {"AFFICHE,NOMCLI=Le 'Grand'"}},
      // A value from data cannot start a second line of command.
      {"NOTES", "ligne 1\r\nOUVRE,X", {"AFFICHE,NOTES=ligne 1  OUVRE,X"}},
  };
  for (const auto& c : cas) {
    hote_.ClearTranscript();
    AfficheChamp(c.champ, c.valeur);
    EXPECT_EQ(hote_.Commands(), c.envoye) << c.champ << "=" << c.valeur;
  }
  EXPECT_EQ(hote_.host().Top()->Value("NOTES"), "ligne 1  OUVRE,X");
}

TEST_F(HostFields, RecupereChampGivesSwitchesBackAsOAndNAndColumnsAsTheyAre) {
  EnvoieCommandeWD("AFFICHE,XOUINON=1");
  EnvoieCommandeWD("AFFICHE,NOMCLI=0");
  EnvoieCommandeWD("AFFICHE,NOTES=a\t1\tc");
  struct Cas {
    const char* champ;
    int colonne;
    const char* attendu;
  };
  const Cas cas[] = {
      {"XOUINON", 0, "O"},
      {"NOMCLI", 0, "0"},  // no switch: the digit stays
      {"NOTES", 2, "1"},   // a column is never converted
      {"NOTES", 3, "c"},
      {"NOTES", 4, ""},
      {"NOTES", 0, "a\t1\tc"},
  };
  for (const auto& c : cas) {
    std::string resultat = "?";
    RecupereChamp(c.champ, c.colonne, resultat);
    EXPECT_EQ(resultat, c.attendu) << c.champ << " " << c.colonne;
  }
  hote_.ClearTranscript();
  std::string resultat;
  RecupereChamp("NOTES", 2, resultat);
  EXPECT_EQ(hote_.Commands(), Commands{"ECRAN,RECUPERE,NOTES"});
}

TEST_F(HostFields, LitSelectionListeReadsAColumnOfTheSelectedRow) {
  EnvoieCommandeWD("LISTE,AJOUTE,CHOIX=A01\tPremier");
  EnvoieCommandeWD("LISTE,AJOUTE,CHOIX=B02\tSecond");
  EnvoieCommandeWD("LISTE,SELECT,+,CHOIX,2");
  std::string resultat;
  LitSelectionListe("CHOIX", 1, resultat);
  EXPECT_EQ(resultat, "B02");
  EXPECT_EQ(TexteRetourWD, "B02");
  LitSelectionListe("CHOIX", 3, resultat);
  EXPECT_EQ(resultat, "");
}

TEST_F(HostFields, ModifieLigneTableReplacesARowOrSendsNothing) {
  ModifieLigneTable("FLUX,2=2024\t1500");
  // The transcript writes the tab as \t.
  EXPECT_EQ(hote_.Commands(), Commands{"Ex\xE9" "cute(\"NouveauTableModifieLigne\", \"FLUX\", "
                                       "\"2\", \"2024\\t1500\")"});
  EXPECT_EQ(hote_.host().Top()->Value("MONTANT,2"), "1500");
  hote_.ClearTranscript();
  ModifieLigneTable("FLUX,2");
  ModifieLigneTable("FLUX=2");
  EXPECT_TRUE(hote_.Commands().empty());
}

TEST_F(HostFields, AfficheJaugeShowsAWholePercentage) {
  struct Cas {
    double fraction;
    const char* affiche;
  };
  const Cas cas[] = {{0.125, "13"}, {1.7, "100"}, {0, "0"}, {0.5, "50"}};
  for (const auto& c : cas) {
    hote_.ClearTranscript();
    AfficheJauge("LIBJAUGE", c.fraction);
    EXPECT_EQ(hote_.Commands(),
              (Commands{"ECRAN,SELECTION,+,LIBJAUGE", "AFFICHE,LIBJAUGE=" + std::string(c.affiche),
                        "MULTITACHE,-1"}))
        << c.fraction;
  }
}

}  // namespace
}  // namespace velmora
