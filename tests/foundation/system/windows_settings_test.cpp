/*
 * Checks one helper that writes a registry value and one that looks up a key, with files under a
 * scratch install folder as their settings. Each test changes a file and calls its helper again,
 * so the new content must be seen at once.
 */
#include "foundation/system/windows_settings.h"

#include <gtest/gtest.h>

#include "common/scratch_folder.h"
#include "platform/settings.h"

namespace velmora {
namespace {

using namespace velmora::testing;

class WindowsSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.Write("Prog/sys.qor", "");
    SetInstallFolder(dir_ / "Prog");
  }
  void TearDown() override { SetInstallFolder(""); }
  ScratchFolder dir_;
};

TEST_F(WindowsSettings, DpiCompatibilityIsDeclaredUnlessDpiOk) {
  const char* kLayers =
      "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\Layers";
  dir_.Write("FIC01/PARAM.DTA", "[COMPOSANTS]\r\nDPIOK=1,\r\n");
  DeclareCompatibiliteDPI("/opt/velmora/velmora");
  // The case that declares nothing has to come first: after the other one the key would already
  // exist.
  EXPECT_FALSE(RegistryKeyExists(kLayers));
  dir_.Write("FIC01/PARAM.DTA", "[COMPOSANTS]\r\nDPIOK=0,\r\n");
  DeclareCompatibiliteDPI("/opt/velmora/velmora");
  EXPECT_EQ(RegistryReadString(kLayers, "/opt/velmora/velmora"), "~ HIGHDPIAWARE");
}

TEST_F(WindowsSettings, TaxProgramKeyIsLookedUp) {
  // Without the key the answer is 0; once registry.ini holds it, the same call gives 1, so the
  // first answer must not be remembered.
  EXPECT_EQ(TesteCleRegistreDeclaration(), 0);
  dir_.Write("Prog/registry.ini",
             "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Ovd\\DR\\Application]\nProgramme=x\n");
  EXPECT_EQ(TesteCleRegistreDeclaration(), 1);
}

}  // namespace
}  // namespace velmora
