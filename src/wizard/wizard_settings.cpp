#include "wizard/wizard_settings.h"

#include "platform/ini_file.h"
#include "platform/settings.h"

namespace velmora {

std::string CheminSysQor() {
  std::string dossier = InstallFolder();
  if (dossier.empty() || dossier.back() != '/') dossier += '/';
  return dossier + "sys.qor";
}

std::string LitSysQor(std::string_view section, std::string_view cle, std::string_view defaut) {
  return IniReadString(CheminSysQor(), section, cle, defaut);
}

bool EcritSysQor(std::string_view section, std::string_view cle, std::string_view valeur) {
  return IniWriteString(CheminSysQor(), section, cle, valeur);
}

}  // namespace velmora
