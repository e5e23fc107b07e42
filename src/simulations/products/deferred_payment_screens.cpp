// The deferred-payment window: the schedule is the window's own; validating
// prints what it shows.
#include <string>

#include "foundation/host/host_bridge.h"
#include "foundation/screens/entry_checks.h"
#include "foundation/text/positions.h"
#include "simulations/products/producers.h"

namespace velmora {

void SaisitPaiementDiffere() {
  EnvoieCommandeWD("OUVRE,SAIPAYDIF.WDW");
  for (;;) {
    EnvoieCommandeWD("ECRAN,SAISIE");
    const std::string reponse = CopyFrom(ReponseWD, 1, 3);
    if (reponse == "ESC") break;
    if (reponse == "TF0" && ControleSaisiePaiementDiffere()) ImprimePaiementDiffere("");
  }
  EnvoieCommandeWD("FERME");
}

}  // namespace velmora
