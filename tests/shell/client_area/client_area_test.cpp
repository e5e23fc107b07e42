#include "shell/client_area/client_area.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "common/local_http_server.h"
#include "common/scripted_host_support.h"
#include "foundation/host/host_bridge.h"
#include "foundation/settings/edition.h"
#include "shell/menu/dispatcher.h"
#include "shell/startup/setup.h"
#include "shell/startup/installation_support.h"

namespace velmora {
namespace {

using testing::InstallationTest;
using testing::LocalHttpServer;
using testing::ScriptedHostForTest;

class ClientAreaTest : public InstallationTest {
 protected:
  void PointeSur(const LocalHttpServer& serveur) {
    EcritReglages(std::string("[") + kCleEspaceClient + "]\nAdresse=" + serveur.Url("/") +
                  "\nCabinet=C123\nIdentifiant=ID9\nCertificat=CERT\n");
  }
  static int Compte(const std::vector<std::string>& v, const std::string& debut) {
    return static_cast<int>(std::count_if(v.begin(), v.end(), [&](const std::string& l) {
      return l.rfind(debut, 0) == 0;
    }));
  }
};

TEST_F(ClientAreaTest, NewVersionAndNewsAreShownAndTheOfferAskedOnce) {
  LocalHttpServer serveur({200, "{OK}MAJ=1 NbActus=3"});
  PointeSur(serveur);
  ScriptedHostForTest hote("no\n");
  EnvoieCommandeWD("OUVRE,MENUIM");
  VerifieActualitesHoraire();
  // Within the hour nothing is asked again; a forced check finds the offer
  // already declined.
  VerifieActualitesHoraire();
  const IdentifiantsClient ids = LitIdentifiantsClient();
  VerifieEspaceClient(ids.numeroClient, ids.identifiant, ids.certificat, "1");
  const std::vector<std::string> c = hote.Commands();
  EXPECT_EQ(Compte(c, "OUINON,Une nouvelle version est disponible"), 1);
  EXPECT_EQ(hote.host().Top()->Value("LIB_INFOS"), "3 actualit\xE9s non lues.");
  const std::vector<std::string> requetes = serveur.Requests();
  ASSERT_FALSE(requetes.empty());
  EXPECT_EQ(requetes[0].rfind("GET /Infos.aspx?cabinet=C123&societe=1&date=", 0), 0u)
      << requetes[0];
  EXPECT_NE(requetes[0].find("&nomlogiciel=IM&certificat=CERT&timestamp="), std::string::npos);
}

TEST_F(ClientAreaTest, AnswersGiveTheNewsLine) {
  struct Cas {
    int statut;
    const char* corps;
    const char* ligne;
  };
  const Cas cas[] = {
      {200, "{OK}MAJ=0 NbActus=1", "Une actualit\xE9 non lue."},
      {200, "{OK}MAJ=0 NbActus=0", ""},
      {200, "MAJ=0 NbActus=5", ""},  // not an answer of the site
      {404, "{OK}NbActus=5", ""},    // "Status:404"
      {200, "{OK}", ""},             // keys missing
  };
  for (const Cas& c : cas) {
    LocalHttpServer serveur({c.statut, c.corps});
    PointeSur(serveur);
    ScriptedHostForTest hote("");
    EnvoieCommandeWD("OUVRE,MENUIM");
    hote.host().Top()->SetValue("LIB_INFOS", "avant");
    VerifieEspaceClient("C", "I", "X", "1");
    EXPECT_EQ(hote.host().Top()->Value("LIB_INFOS"), c.ligne) << c.corps;
  }
}

TEST_F(ClientAreaTest, ASlowSiteLeavesTheMenuWaitingAtMostAboutTwoSeconds) {
  LocalHttpServer serveur({200, "{OK}NbActus=3", true});  // never answers
  PointeSur(serveur);
  ScriptedHostForTest hote("");
  EnvoieCommandeWD("OUVRE,MENUIM");
  const auto debut = std::chrono::steady_clock::now();
  TReqQor requete(kFichierParametres, {"C", "I", "1", "", "IM", "X", "", "1"});
  requete.DemandeInfos();
  const auto duree = std::chrono::steady_clock::now() - debut;
  EXPECT_EQ(requete.Reponse, "");
  EXPECT_FALSE(requete.OK);
  // The request gives up after its two-second timeout; the bound only
  // catches a wait without end, with room for a loaded machine.
  EXPECT_LT(duree, std::chrono::seconds(10));
}

TEST_F(ClientAreaTest, NoRequestWithoutInternetOrInTheOfflineEditions) {
  LocalHttpServer serveur({200, "{OK}MAJ=1 NbActus=3"});
  PointeSur(serveur);
  {
    EcritParam("USER=VELMORA,\r\nNON_INTERNET=1,\r\n");
    ScriptedHostForTest hote("");
    VerifieEspaceClient("C", "I", "X", "1");
    bool quitter = false;
    ExecuteCodeMenu("", quitter);
  }
  {
    EcritParam("USER=VELMORA,\r\n");
    ScriptedHostForTest hote("");
    VerifieEspaceClient("C", "MA42", "X", "1");  // such identifiers never ask
    CodeEdition = "DUQL";
    VerifieEspaceClient("C", "I", "X", "1");
    ReinitialiseEspaceClient();
    bool quitter = false;
    ExecuteCodeMenu("", quitter);
  }
  EXPECT_TRUE(serveur.Requests().empty());
}

TEST_F(ClientAreaTest, ANewerNewsletterIsShownOnce) {
  LocalHttpServer serveur({200, "{OK}<!--Version=00002--><!--DateMax=20261231-->"});
  PointeSur(serveur);
  ScriptedHostForTest hote("window FEN_NEWS\n  key ESC\n");
  VerifieEspaceClient("C", "I", "X", "1");
  VerifieEspaceClient("C", "I", "X", "1");
  EXPECT_EQ(Compte(hote.Commands(), "OUVRE,FEN_NEWS"), 1);
  EXPECT_NE(LitParam().find("NEWSLETTER=1,00002,"), std::string::npos) << LitParam();
}

TEST_F(ClientAreaTest, ExpiredOrMalformedNewslettersAreNotShown) {
  for (const char* page : {"{OK}<!--Version=00002--><!--DateMax=20260101-->",
                           "{OK}<!--Version=00000--><!--DateMax=20261231-->",
                           "{OK}<!--Version=0000x--><!--DateMax=20261231-->",
                           "{OK}<!--Version=00002--><!--DateMax=20261340-->"}) {
    LocalHttpServer serveur({200, page});
    PointeSur(serveur);
    ScriptedHostForTest hote("");
    VerifieEspaceClient("C", "I", "X", "1");
    EXPECT_EQ(Compte(hote.Commands(), "OUVRE,FEN_NEWS"), 0) << page;
  }
}

TEST_F(ClientAreaTest, TheClientAreaCanStartTheUpdateAndEndTheProgram) {
  EcritParam("USER=VELMORA,\r\nNON_INTERNET=1,\r\n");
  ScriptedHostForTest hote("window FEN_ESPACE_CLIENT\n  key MAJ\n");
  bool quitter = false;
  ExecuteCodeMenu("9AV", quitter);
  EXPECT_TRUE(quitter);
  const std::vector<std::string> c = hote.Commands();
  // The bridge sends the call in the host's own spelling.
  EXPECT_EQ(Compte(c, "EX\xE9" "CUTE(\"ChargerPage\", \"\",\"\",1)"), 1);
  EXPECT_EQ(Compte(c, "ERREUR,Impossible de lancer le programme LUMIRAL.EXE"), 1);
}

}  // namespace
}  // namespace velmora
