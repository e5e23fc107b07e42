#include "shell/menu/dispatcher.h"

#include <array>

#include "foundation/host/host_bridge.h"
#include "foundation/settings/edition.h"
#include "foundation/settings/param_files.h"
#include "foundation/system/menu_code_resets.h"
#include "foundation/text/conversions.h"
#include "shell/client_area/client_area.h"
#include "shell/menu/main_menu.h"
#include "shell/menu/menu_codes.h"

namespace velmora {

bool EstCodeBoucleMenu(const std::string& code) {
  static const std::array<const char*, 9> codes = {"", "ACR", "TF1", "DAT", "FER",
                                                   "HIS", "ESC", "HLT", "FIN"};
  const std::string c = code.substr(0, 3);
  for (const char* k : codes)
    if (c == k) return true;
  return false;
}

bool CodeAvecHistorique(const std::string& code) {
  static const std::array<const char*, 8> codes = {"A01", "A02", "A03", "A04",
                                                   "A06", "A08", "A09", "A10"};
  const std::string c = code.substr(0, 3);
  for (const char* k : codes)
    if (c == k) return true;
  return false;
}

bool EditionSansInternet() {
  const std::string e = MetEnMajuscules(CodeEdition);
  return e == "BX4N" || e == "OKAPIETWEALTHCO" || e == "DUQL";
}

void ExecuteCodeMenu(std::string code, bool& quitter) {
  code = code.substr(0, 3);
  // What a module left unfinished must not carry into the next one.
  RemetAZeroAvantCodeMenu();
  ActualiseDossierCourant();
  quitter = false;
  if (!EditionSansInternet()) {
    TParamDTA param;
    std::string sansInternet;
    param.LitParametre("NON_INTERNET", sansInternet);
    if (sansInternet != "1") VerifieActualitesHoraire();
  }

  if (EstCodeBoucleMenu(code)) {
    if (code == "FIN") quitter = true;
    return;
  }
  const OperationMenu* operation = OperationCodeMenu(code);
  if (operation == nullptr) {
    // A code outside the menu's table has no effect; one of the table whose
    // module is not built yet says so rather than do nothing.
    if (!CodeMenuConnu(code)) return;
    EnvoieCommandeWD("ERREUR," + LibelleCodeMenu(code) +
                     " n'est pas encore disponible dans cette version.");
    return;
  }
  const bool historique = CodeAvecHistorique(code);
  if (historique) EnregistreHistoriqueMenu();
  // A copy: the operation may register or replace handlers while it runs.
  const OperationMenu executer = *operation;
  executer(code);
  if (historique) RechargeHistoriqueMenu();
  if (code.substr(0, 3) == "FIN") quitter = true;
}

}  // namespace velmora
