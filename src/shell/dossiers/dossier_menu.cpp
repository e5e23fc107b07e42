#include "shell/dossiers/dossier_menu.h"

#include <string>

#include "foundation/database/current_dossier.h"
#include "shell/dossiers/dossier_opening.h"
#include "shell/dossiers/dossier_search.h"
#include "shell/menu/menu_codes.h"

namespace velmora {

void RegisterDossierMenuCodes() {
  RegisterMenuHandler("A01", "L'ouverture d'un dossier",
                      [](std::string&) { OuvreDossierClient(CodeDossierCourant, true); });
  RegisterMenuHandler("A02", "La création d'un dossier",
                      [](std::string&) { CreeDossierClient(CodeDossierCourant); });
  RegisterMenuHandler("A03", "La suppression d'un dossier",
                      [](std::string&) { SupprimeDossierClient(CodeDossierCourant); });
}

}  // namespace velmora
