#include <gtest/gtest.h>

#include "foundation/database/current_dossier.h"
#include "foundation/settings/session.h"
#include "foundation/settings/startup_defaults.h"
#include "shell/archives/archive_fixture.h"
#include "shell/archives/export_engine.h"
#include "shell/archives/transfer_screens.h"
#include "shell/menu/menu_codes.h"
#include "shell/menu/modules.h"

namespace velmora {
namespace {

using namespace velmora::testing;

class CodesTransfert : public ArchiveTest {
 protected:
  void SetUp() override {
    ArchiveTest::SetUp();
    // The session's adviser, whom every menu operation takes.
    NumeroUtilisateur = "AB";
  }
  void TearDown() override {
    NumeroUtilisateur.clear();
    IdentifiantPoste.clear();
    ReinitialiseCodesMenu();
    ArchiveTest::TearDown();
  }
};

// The menu's transfer entries and the command-line import reach the screens:
// the file import asks for the files, and an archive handed to the start-up
// is imported.
TEST_F(CodesTransfert, MenuEntriesAndTheCommandLineImportAreWired) {
  RegisterShellModules();
  for (const char* code : {"A04", "A06", "A08", "A09", "A10"})
    EXPECT_NE(OperationCodeMenu(code), nullptr) << code;
  int choix = 0;
  RoutinesArchives().choisitFichiers = [&](const std::string&, const std::string&,
                                           const std::string&, bool) {
    ++choix;
    return std::vector<std::string>{};
  };
  ScriptedHostForTest hote("");
  std::string code = "A09";
  (*OperationCodeMenu("A09"))(code);
  EXPECT_EQ(choix, 1);

  VersAutre();
  AjouteClient({"CD0000301", "DURAND", "Luc", "19700101", "C"});
  EnvironnementArchives().repertoireDonnees = autre;
  std::string source = "CD0000301";
  const std::string archive = dossiers / "sortie/durand.ZXT";
  ASSERT_EQ(ExporteDossier(archive, source, 1), 0);
  EnvironnementArchives().repertoireDonnees = local;
  VersLocal();
  const ImportationArchive* importation = ImportationArchiveEnregistree();
  ASSERT_NE(importation, nullptr);
  CodeDossierCourant = "AB0000011";
  (*importation)(archive, CodeDossierCourant, 2);
  EXPECT_TRUE(CodeDossierCourant.empty());
  EXPECT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", "AB0005001"));
}

// The command-line import as the program runs it: the session's adviser and
// folders, and the program's own routines (the adviser's numbering, the
// dossier deletion, the exchange files) in place of the tests' stand-ins.
TEST_F(CodesTransfert, TheCommandLineImportTakesTheSessionAndTheProgramsRoutines) {
  RegisterShellModules();
  VersAutre();
  AjouteClient({"CD0000101", "DURAND", "Luc", "19700101", "P"});
  AjouteClient({"CD0000102", "DURAND", "Marie", "19720202", "P"});
  AjouteClient({"CD1000021", "(DURAND", "Luc", "19700101", "P"});
  AjouteSimulation("CD0000101", "CD1000021");
  dossiers.Write("autre/DECLARATIONS/IMP_CD0000101_2042.csv", "2042");
  EnvironnementArchives().repertoireDonnees = autre;
  std::string source = "CD0000101";
  const std::string archive = dossiers / "sortie/durand.ZXT";
  {
    ScriptedHostForTest hote("");
    ASSERT_EQ(ExporteDossier(archive, source, 1), 0);
  }
  VersLocal();
  // The adviser's record gives his last dossier number.
  HRaz("UTILISAT");
  EcritTexteItemHF("UTILISAT", 1, "AB");
  EcritTexteItemHF("UTILISAT", 23, "000040");
  HAjoute("UTILISAT");
  IdentifiantPoste = "POSTE7";
  ModeReseau = 0;
  ReinitialiseServicesArchives();

  ScriptedHostForTest hote("");
  SituationCouple = 0;
  CodeDossierCourant = "AB0000011";
  (*ImportationArchiveEnregistree())(archive, CodeDossierCourant, 2);
  EXPECT_TRUE(CodeDossierCourant.empty());
  EXPECT_EQ(EnvironnementArchives().numeroUtilisateur, "AB");
  EXPECT_EQ(EnvironnementArchives().identifiantPoste, "POSTE7");
  EXPECT_EQ(EnvironnementArchives().repertoireDonnees, local);
  for (const char* c : {"AB0000411", "AB0000412", "AB1000421"}) {
    EXPECT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", c)) << c;
    EXPECT_EQ(TexteItemHF("CLIENT", 62), "1") << c;
  }
  ASSERT_TRUE(LitEnregistrementExact("UTILISAT", "NUMCOMMER", "AB"));
  EXPECT_EQ(TexteItemHF("UTILISAT", 23), "000042");
  EXPECT_EQ(SituationCouple, 2);
  EXPECT_EQ(ScratchFolder::Read(dossiers / "local/DECLARATIONS/IMP_AB0000411_2042.csv"), "2042");
}

}  // namespace
}  // namespace velmora
