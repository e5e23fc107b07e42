#include "shell/menu/print_generation.h"

#include "foundation/database/operations.h"
#include "foundation/host/host_bridge.h"
#include "foundation/system/processes.h"
#include "foundation/text/conversions.h"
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

}  // namespace velmora
