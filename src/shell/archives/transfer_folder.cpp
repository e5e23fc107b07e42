#include "shell/archives/transfer_folder.h"

#include <cerrno>

#include "foundation/database/operations.h"
#include "foundation/system/files.h"
#include "foundation/host/host_bridge.h"
#include "platform/files.h"
#include "platform/output_file.h"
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
                         long membresAttendus, int droits) {
  OutputFile copie(NativePath(destination), droits);
  if (CopyIntoOutput(NativePath(archive), copie) &&
      ArchiveVerifiee(copie.HandOverByName(), membresAttendus) && copie.Commit())
    return 0;
  copie.Abandon();
  const std::string raison = copie.Failed() ? copie.ErrorMessage()
                                            : OutputFailureMessage(NativePath(destination), EIO);
  RecordFailedOutput(NativePath(destination));
  EnvoieCommandeWD("ERREUR," + raison);
  return kCopieEchouee;
}

}  // namespace velmora
