#include "shell/archives/transfer_folder.h"

#include <cstdio>

#include "foundation/database/operations.h"
#include "foundation/system/files.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "shell/archives/archive_format.h"
#include "shell/archives/transfer_services.h"

namespace velmora {

ChangementRepertoire::ChangementRepertoire(std::string_view dossier) {
  HFerme("");
  HSubstRep("D:\\KORVAN", dossier);
}

ChangementRepertoire::~ChangementRepertoire() {
  HFerme("");
  HSubstRep("D:\\KORVAN", EnvironnementArchives().repertoireDonnees);
}

int PlaceArchiveVerifiee(const std::string& archive, const std::string& destination,
                         long membresAttendus) {
  const std::string provisoire = destination + ".tmp";
  if (CopieFichier(archive, provisoire, false) != kCopieReussie) {
    SupprimeFichiers(provisoire);
    return kCopieEchouee;
  }
  const std::string natifProvisoire = NativePath(provisoire);
  if (!ArchiveVerifiee(natifProvisoire, membresAttendus) ||
      std::rename(natifProvisoire.c_str(), NativePath(destination).c_str()) != 0) {
    RemoveFile(natifProvisoire);
    return kCopieEchouee;
  }
  return 0;
}

}  // namespace velmora
