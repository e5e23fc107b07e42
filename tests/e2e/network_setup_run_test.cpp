// The real program started in network mode on a copy of the sample
// installation with a central site beside it: after the login the set-up
// sends the adviser's local dossier back, and deletes it only once its
// archive is on the central site.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/scratch_folder.h"
#include "e2e/program_run.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "platform/zip.h"

namespace velmora {
namespace {

using testing::Lance;
using testing::ScratchFolder;
namespace fs = std::filesystem;

// The central site's adviser: the sample's own, with a login and a password.
const char* const kAdviserCentral = R"(
name    NUMBER = 1  SURNAME = 2  FIRSTNAME = 3  PASSWORD = 13  LOGIN = 20  QUOTA = 26
record
  NUMBER = 01
  SURNAME = LEROY
  FIRSTNAME = Camille
  PASSWORD = secret
  LOGIN = LEROY
  QUOTA = 50
)";

const char* const kParametresReseau =
    "[COMPOSANTS]\nUSER=VELMORA,\nREPERTOIREF=..\\BASE\\,\nSECURITE=OUI,\nRESEAU=1,\n"
    "DISTANT=..\\CENTRAL\\,\n";

const std::string kLogin = R"(window LOGIN
  set NOMUSER = LEROY
  set PASSWORD = secret
  key TF0
)";

// The notice, then the menu left at once.
const char* const kMenuQuitte = R"(window AFFRGPD
  key TF0
window MENUIM
  key ESC
yes                     # leave the program
)";

class NetworkSetupRun : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::InstalleEchantillon(install.path());
    if (HasFatalFailure()) return;
    fs::remove(install / "BASE/.keep");
    install.Write("central-fixtures/UTILISAT.txt", kAdviserCentral);
    fs::create_directories(install / "CENTRAL");
    ASSERT_EQ(Lance(VELMORA_FIXTURES_TOOL, {install / "central-fixtures", install / "CENTRAL"}),
              0);
    install.Write("FIC01/PARAM.DTA", kParametresReseau);
  }
  void TearDown() override { ReinitialiseHF(); }

  int Velmora(const std::string& scenario) {
    const std::string chemin = install.Write("scenarios/network.txt", scenario);
    return Lance(install / "VELMORA/velmora", {"--install", install / "VELMORA", "--script",
                                               chemin, "--transcript", install / "transcript.txt"});
  }

  std::string Transcript() const { return ScratchFolder::Read(install / "transcript.txt"); }

  bool ALeDossier(const std::string& base, const std::string& fichier, const std::string& cle) {
    ReinitialiseHF();
    HSubstRep("D:\\KORVAN", base + "/");
    return LitEnregistrementExact(fichier, cle, "010000011");
  }

  ScratchFolder install;
};

TEST_F(NetworkSetupRun, TheLocalDossierGoesToTheCentralSiteThenLeaves) {
  ASSERT_EQ(Velmora(kLogin + kMenuQuitte), 0) << Transcript();
  const std::string t = Transcript();
  EXPECT_EQ(t.find("ERREUR"), std::string::npos) << t;
  const std::string archive = install / "CENTRAL/01/01000001.ZXT";
  ASSERT_TRUE(fs::exists(archive)) << t;
  const std::vector<std::string> membres = ZipMemberNames(archive);
  EXPECT_NE(std::find(membres.begin(), membres.end(), "CLIENT.PXT"), membres.end());
  EXPECT_TRUE(ALeDossier(install / "CENTRAL", "DOSSIER", "CODCLI"));
  EXPECT_FALSE(ALeDossier(install / "BASE", "CLIENT", "CODCLI"));
}

TEST_F(NetworkSetupRun, ADossierWhosePlaceIsTakenStaysLocal) {
  install.Write("CENTRAL/01/01000001.ZXT", "ancien");
  // The failure is told, the menu comes as usual, and the return is tried
  // again on leaving the menu and at the shutdown.
  const std::string echec = "window MESSERR\n  key RET\n";
  ASSERT_EQ(Velmora(kLogin + echec + kMenuQuitte + echec + echec), 0) << Transcript();
  EXPECT_NE(Transcript().find("> LISTE,AJOUTE,VISION01=L'exportation vers le site central a "
                              "\xC3\xA9" "chou\xC3\xA9"),
            std::string::npos)
      << Transcript();
  EXPECT_EQ(ScratchFolder::Read(install / "CENTRAL/01/01000001.ZXT"), "ancien");
  EXPECT_TRUE(ALeDossier(install / "BASE", "CLIENT", "CODCLI"));
}

}  // namespace
}  // namespace velmora
