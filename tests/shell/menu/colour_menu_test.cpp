#include <gtest/gtest.h>

#include "common/scratch_folder.h"
#include "common/scripted_host_support.h"
#include "document/base/print_constants.h"
#include "platform/settings.h"
#include "shell/menu/menu_codes.h"
#include "shell/menu/modules.h"
#include "wizard/wizard_settings.h"

namespace velmora {
namespace {

TEST(MenuCouleurs, CodeI25OpensTheColourThemeDialog) {
  testing::ScratchFolder dossier;
  SetInstallFolder(dossier.path());
  ReinitialiseCodesMenu();
  ReinitialiseConstantesImpression();
  RegisterShellModules();
  const OperationMenu* operation = OperationCodeMenu("I25");
  ASSERT_NE(operation, nullptr);
  {
    testing::ScriptedHostForTest hote(
        "form TChxCouleur\n"
        "  select lstChoixElements = 3\n"
        "  click Panel4\n"
        "  click BT1\n");
    std::string code = "I25";
    (*operation)(code);
  }
  EXPECT_EQ(LitSysQor("Impression", "CouleurPerso3"), "$001717FF");
  EXPECT_EQ(TableCouleursRtf[10], ";\\red255\\green023\\blue023");
  ReinitialiseCodesMenu();
  ReinitialiseConstantesImpression();
  SetInstallFolder(".");
}

}  // namespace
}  // namespace velmora
