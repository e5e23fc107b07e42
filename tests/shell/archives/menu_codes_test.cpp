#include <gtest/gtest.h>

#include "foundation/database/current_dossier.h"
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
  void TearDown() override {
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

}  // namespace
}  // namespace velmora
