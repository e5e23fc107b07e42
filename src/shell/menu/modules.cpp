#include "shell/menu/modules.h"

#include <string>

#include "foundation/host/host_bridge.h"
#include "shell/archives/transfer_screens.h"
#include "shell/client_area/client_area.h"
#include "shell/dossiers/dossier_menu.h"
#include "shell/menu/menu_codes.h"
#include "shell/menu/print_generation.h"
#include "shell/users/adviser_identity.h"
#include "wizard/dialogs/colour_theme_form.h"

namespace velmora {

void RegisterShellMenuCodes() {
  // Names of the codes whose modules come later: until they register an
  // operation, the dispatcher says they are not available yet.
  DeclareCodeMenu("A01", "L'ouverture d'un dossier");
  DeclareCodeMenu("A02", "La création d'un dossier");
  DeclareCodeMenu("A03", "La suppression d'un dossier");
  DeclareCodeMenu("A04", "L'importation de dossiers");
  DeclareCodeMenu("A09", "L'importation de dossiers");
  DeclareCodeMenu("A06", "L'exportation de dossiers");
  DeclareCodeMenu("A10", "L'exportation de dossiers");
  DeclareCodeMenu("A08", "L'exportation de dossiers");
  DeclareCodeMenu("G52", "La simulation d'investissement locatif");
  DeclareCodeMenu("G53", "La simulation d'investissement locatif (régime réel)");
  DeclareCodeMenu("G57", "La simulation de location meublée");
  DeclareCodeMenu("I06", "La fiche du conseiller");
  DeclareCodeMenu("I25", "Le choix du thème de couleur des impressions");

  RegisterMenuHandler("9AV", "L'espace client", [](std::string& code) {
    const IdentifiantsClient ids = LitIdentifiantsClient();
    std::string reponse;
    OuvreEspaceClient(ids.numeroClient, ids.identifiant, 1, reponse);
    code = reponse;
    VerifieEspaceClient(ids.numeroClient, ids.identifiant, ids.certificat,
                        ids.nombreLogiciels);
  });
  RegisterMenuHandler("I12", "L'utilitaire de l'éditeur",
                      [](std::string&) { LanceUtilitaire(); });
  RegisterMenuHandler("I23", "Le choix des impressions",
                      [](std::string&) { ChoisitGenerationImpressions(); });
  RegisterMenuHandler("I33", "La notice de protection des données", [](std::string&) {
    // Read only: the accept button and switch are hidden.
    EnvoieCommandeWD("OUVRE,AFFRGPD");
    EnvoieCommandeWD("ECRAN,SELECTION,I,VALIDE1");
    EnvoieCommandeWD("ECRAN,SELECTION,I,INT_Interrupteur1");
    EnvoieCommandeWD("ECRAN,SAISIE");
    EnvoieCommandeWD("FERME");
  });
}

void RegisterShellModules() {
  RegisterShellMenuCodes();
  RegisterMenuHandler("I25", "Le choix du thème de couleur des impressions",
                      [](std::string&) { OuvreChoixCouleur(); });
  RegisterUserMenuCodes();
  // Each module adds its line here.
  RegisterArchivesMenuCodes();
  RegisterDossierMenuCodes();
}

}  // namespace velmora
