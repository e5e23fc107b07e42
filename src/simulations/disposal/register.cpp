#include "simulations/disposal/register.h"

#include "simulations/disposal/partnership_sale_rows.h"
#include "simulations/disposal/property_sale_rows.h"
#include "simulations/disposal/share_sale_rows.h"
#include "simulations/disposal/share_sale_stored_values.h"
#include "simulations/disposal/share_sale_synthesis_rows.h"
#include "simulations/disposal/sole_proprietorship_sale_rows.h"
#include "simulations/disposal/sole_proprietorship_stored_values.h"
#include "wizard/collect/producer_table.h"

namespace velmora {

// The wizard collects its rows behind a gauge, a study at a time or a batch
// of them: a holding without its company's number of shares is told in a
// note, not reopened on its screen.
void RegisterDisposalProducers() {
  EnregistreValeursEtudesCession();
  EnregistreValeursEtudesEntrepriseIndividuelle();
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
  EnregistreProducteur("PrepareImpCessEI",
                       [](AppelProducteur& a) { PrepareImpCessEI(a.cle, a.cleImpression); });
  EnregistreProducteur("PrepareImpCessEIG",
                       [](AppelProducteur& a) { PrepareImpCessEIG(a.cle, a.cleImpression); });
  EnregistreProducteur("ChargeSimulationCessionEI",
                       [](AppelProducteur& a) { ChargeSimulationCessionEI(a.cle); });
  const struct {
    const char* nom;
    void (*ecrit)(const std::string&, const std::string&);
  } sectionsCessionEI[] = {
      {"EcritEnteteImpCessEI", EcritEnteteImpCessEI},
      {"EcritPlusValuesProCessEI", EcritPlusValuesProCessEI},
      {"EcritElementsActifCessEI", EcritElementsActifCessEI},
      {"EcritLocationGeranceCessEI", EcritLocationGeranceCessEI},
      {"EcritPlusValuesAmortissablesCessEI", EcritPlusValuesAmortissablesCessEI},
      {"EcritReinvestissementCessEI", EcritReinvestissementCessEI},
      {"EcritImmeublesCessEI", EcritImmeublesCessEI},
      {"EcritDetailCalculCessEI", EcritDetailCalculCessEI},
  };
  for (const auto& s : sectionsCessionEI) {
    auto ecrit = s.ecrit;
    EnregistreProducteur(s.nom, [ecrit](AppelProducteur& a) { ecrit(a.cle, a.cleImpression); });
  }
  // The key is the list of the simulations printed side by side.
  EnregistreProducteur("PrepareImpSynCE", [](AppelProducteur& a) {
    PrepareImpSynCE(a.cle, a.cleImpression);
  });
}

}  // namespace velmora
