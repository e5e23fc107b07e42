#include "simulations/disposal/register.h"

#include "simulations/disposal/partnership_sale_rows.h"
#include "simulations/disposal/property_sale_rows.h"
#include "simulations/disposal/share_sale_rows.h"
#include "simulations/disposal/share_sale_synthesis_rows.h"
#include "wizard/collect/producer_table.h"

namespace velmora {

// The wizard collects its rows behind a gauge, a study at a time or a batch
// of them: a holding without its company's number of shares is told in a
// note, not reopened on its screen.
void RegisterDisposalProducers() {
  EnregistreProducteur("PrepareImpSimCes", [](AppelProducteur& a) {
    PrepareImpSimCes(a.cle, a.cleImpression, SaisieParticipationCession::Lot);
  });
  EnregistreProducteur("PrepareImpSimCFD", [](AppelProducteur& a) {
    PrepareImpSimCFD(a.cle, a.cleImpression, SaisieParticipationCession::Lot);
  });
  EnregistreProducteur("PrepareImpSimCIR", [](AppelProducteur& a) {
    PrepareImpSimCIR(a.cle, a.cleImpression, SaisieParticipationCession::Lot);
  });
  EnregistreProducteur("PrepareImpCEImm3", [](AppelProducteur& a) {
    PrepareImpCEImm3(a.cle, a.cleImpression);
  });
  // The key is the list of the simulations printed side by side.
  EnregistreProducteur("PrepareImpSynCE", [](AppelProducteur& a) {
    PrepareImpSynCE(a.cle, a.cleImpression);
  });
}

}  // namespace velmora
