#include "foundation/system/windows_settings.h"

#include <string>

#include "foundation/settings/param_files.h"
#include "platform/settings.h"

namespace velmora {

void DeclareCompatibiliteDPI(std::string_view executable) {
  const std::string garde = SeparateurParam;
  SeparateurParam = ",";
  std::string dpiOk;
  TParamDTA().LitParametre("DPIOK", dpiOk);
  SeparateurParam = garde;
  if (dpiOk == "1") return;
  RegistryWriteString(
      "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\Layers",
      executable, "~ HIGHDPIAWARE");
}

uint8_t TesteCleRegistreDeclaration() {
  return RegistryKeyExists("HKEY_LOCAL_MACHINE\\SOFTWARE\\Ovd\\DR\\Application") ? 1 : 0;
}

}  // namespace velmora
