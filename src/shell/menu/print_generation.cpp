#include "shell/menu/print_generation.h"

#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/system/processes.h"
#include "foundation/text/conversions.h"
#include "foundation/text/print_keys.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "shell/startup/startup.h"

namespace velmora {

void ChoisitGenerationImpressions() {
  LitReglagesImpression();
  const std::string fichier = FichierSysQor();
  if (MetEnMajuscules(ModeImpression) != "NOUVELLE") {
    EnvoieCommandeWD("OUINON,Voulez vous accéder aux nouvelles impressions");
    if (ValeurRetourWD == 1) {
      ModeImpression = "Nouvelle";
      IniWriteString(fichier, "Impression", "Mode", ModeImpression);
    }
  } else {
    EnvoieCommandeWD("OUINON,Voulez vous accéder aux anciennes impressions");
    if (ValeurRetourWD == 1) {
      ModeImpression = "Ancienne";
      IniWriteString(fichier, "Impression", "Mode", ModeImpression);
    }
  }
}

void LanceUtilitaire() {
  HFerme("");
  const std::string dossier = CurrentFolder();
  LanceEtAttend(kUtilitaireEditeur, "");
  ChangeCurrentFolder(dossier);
}

void PrepareImpDocu(const std::string& code, std::string cleImpression) {
  if (cleImpression.empty()) cleImpression = CalculeCleImpression("");
  EnvoieCommandeWD("OUVRE,ATTENTE3.WDW");
  AfficheChamp("MESSAGE1_1", "PATIENTEZ S.V.P.");
  AfficheChamp("MESSAGE1_2", "PREPARATION DE L'IMPRESSION");
  EcritLigneInterfa(cleImpression, "IWTYPIMP", 0, 0, "IMPDOCU,1,O");
  HLitRecherche("CLIPART", "CODCLI", code);
  EcritLigneInterfa(cleImpression, "IWNUMCLI", 0, 0,
                    code + "," + TexteItemHF("CLIPART", 53));
  Attend(1000);
  EnvoieCommandeWD("FERME");
}

}  // namespace velmora
