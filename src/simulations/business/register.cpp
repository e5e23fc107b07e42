#include "simulations/business/register.h"

#include "simulations/business/bic_rows.h"
#include "simulations/business/takeover_holding_integration.h"
#include "simulations/business/takeover_holding_subsidiary.h"
#include "simulations/business/takeover_rows.h"
#include "simulations/business/takeover_sole_proprietorship.h"
#include "wizard/collect/producer_table.h"

namespace velmora {
namespace reprise_registre {

using ProducteurReprise = void (*)(const std::string&, const std::string&);

void Enregistre(const char* nom, ProducteurReprise p) {
  EnregistreProducteur(nom, [p](AppelProducteur& a) { p(a.cle, a.cleImpression); });
}

}  // namespace reprise_registre

// The takeover studies: an entry routine per print code, and the header and
// section writers the batch calls after erasing the job's rows.
void RegisterBusinessProducers() {
  reprise_registre::Enregistre("PrepareImpSimPP", PrepareImpSimPP);
  reprise_registre::Enregistre("EcritEnteteImpSimPP", EcritEnteteImpSimPP);
  reprise_registre::Enregistre("EcritFichesIndividuellesSimPP", EcritFichesIndividuellesSimPP);
  reprise_registre::Enregistre("PrepareImpSimFam", PrepareImpSimFam);
  reprise_registre::Enregistre("EcritEnteteImpSimFam", EcritEnteteImpSimFam);
  reprise_registre::Enregistre("EcritCreditVendeurSimFam", EcritCreditVendeurSimFam);
  reprise_registre::Enregistre("PrepareImpSimH1", PrepareImpSimH1);
  reprise_registre::Enregistre("EcritEnteteImpSimH1", EcritEnteteImpSimH1);
  reprise_registre::Enregistre("EcritRentabiliteSimH1", EcritRentabiliteSimH1);
  reprise_registre::Enregistre("PrepareImpSimH2", PrepareImpSimH2);
  reprise_registre::Enregistre("EcritEnteteImpSimH2", EcritEnteteImpSimH2);
  reprise_registre::Enregistre("EcritTresorerieHoldingSimH2", EcritTresorerieHoldingSimH2);
  reprise_registre::Enregistre("PrepareImpSimEI", PrepareImpSimEI);
  reprise_registre::Enregistre("EcritEnteteImpSimEI", EcritEnteteImpSimEI);
  reprise_registre::Enregistre("EcritParametresSimEI", EcritParametresSimEI);
  reprise_registre::Enregistre("EcritResultatSimEI", EcritResultatSimEI);

  // A trader's business moved into a SARL.
  for (const auto& [nom, ecrivain] : std::initializer_list<std::pair<const char*, EcrivainBic>>{
           {"PrepareImpBicV", PrepareImpBicV},
           {"EcritEnteteImpBicV", EcritEnteteImpBicV},
           {"EcritCessionBicV", EcritCessionBicV},
           {"EcritConstitutionBicV", EcritConstitutionBicV},
           {"EcritSituationVendeurBicV", EcritSituationVendeurBicV},
           {"EcritComptesExploitationBicV", EcritComptesExploitationBicV},
           {"EcritResultatsFiscauxBicV", EcritResultatsFiscauxBicV},
           {"EcritTresoreriesBicV", EcritTresoreriesBicV},
           {"EcritBudgetsBicV", EcritBudgetsBicV},
           {"EcritAnnexeIndividuelleBicV", EcritAnnexeIndividuelleBicV},
           {"EcritAnnexeSocieteBicV", EcritAnnexeSocieteBicV},
           {"EcritBilanBicV", EcritBilanBicV},
           {"EcritRetraiteBicV", EcritRetraiteBicV},
           {"PrepareImpBic", PrepareImpBic},
           {"EcritEnteteImpBic", EcritEnteteImpBic},
           {"EcritCaracteristiquesBic", EcritCaracteristiquesBic},
           {"EcritMiseEnSocieteBic", EcritMiseEnSocieteBic},
           {"EcritCompteExploitationIndividuelBic", EcritCompteExploitationIndividuelBic},
           {"EcritCompteExploitationSocieteBic", EcritCompteExploitationSocieteBic},
           {"EcritResultatsFiscauxBic", EcritResultatsFiscauxBic},
           {"EcritTresoreriesBic", EcritTresoreriesBic},
           {"EcritBudgetsBic", EcritBudgetsBic},
           {"EcritAnnexeIndividuelleBic", EcritAnnexeIndividuelleBic},
           {"EcritAnnexeSocieteBic", EcritAnnexeSocieteBic},
           {"EcritBilanBic", EcritBilanBic},
           {"EcritRetraiteBic", EcritRetraiteBic}})
    reprise_registre::Enregistre(nom, ecrivain);
  // The synthesis: the sale study by the subject key, the contribution study
  // by the caller's second key.
  EnregistreProducteur("PrepareImpBicS", [](AppelProducteur& a) {
    PrepareImpBicS(a.cle, a.texte, a.cleImpression);
  });
}

}  // namespace velmora
