#include "simulations/wealth_review/documents_chapter.h"

#include "foundation/host/host_bridge.h"
#include "foundation/host/wait_window.h"
#include "foundation/print_jobs/job_writer.h"

namespace velmora {

void PrepareImpDocu(const std::string& codePersonne, const std::string& cleImpression) {
  const std::string cle = CleTravail("", cleImpression);
  OuvreFenetreAttente("PATIENTEZ S.V.P.", "PREPARATION DE L'IMPRESSION", "");
  EcritOptions(cle, "IMPDOCU", 1, "O");
  EcritNumeroClient(cle, codePersonne);
  EnvoieCommandeWD("FERME");
}

}  // namespace velmora
