#include "foundation/database/incomplete_print.h"

#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "platform/output_file.h"

namespace velmora {

void SignaleImpressionIncomplete(const std::string& codeImpression) {
  EnvoieCommandeWD("ERREUR,Les lignes d'impression de " + codeImpression +
                   " n'ont pas pu être enregistrées : l'impression est incomplète.");
  RecordLostOutput("les lignes d'impression de " + codeImpression +
                   " n'ont pas pu être enregistrées.");
  MarqueImpressionIncomplete(codeImpression);
}

}  // namespace velmora
