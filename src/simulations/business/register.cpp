#include "simulations/business/register.h"

#include "simulations/business/dismembered_shares.h"
#include "simulations/business/selarl_rows.h"
#include "simulations/business/bic_rows.h"
#include "simulations/business/company_study_loader.h"
#include "simulations/business/company_stored_values.h"
#include "simulations/business/takeover_holding_integration.h"
#include "simulations/business/takeover_holding_subsidiary.h"
#include "simulations/business/takeover_rows.h"
#include "simulations/business/takeover_sole_proprietorship.h"
#include "simulations/business/takeover_stored_values.h"
#include "foundation/text/conversions.h"
#include "wizard/collect/producer_table.h"

namespace velmora {
namespace reprise_registre {

using ProducteurReprise = void (*)(const std::string&, const std::string&);

void Enregistre(const char* nom, ProducteurReprise p) {
  EnregistreProducteur(nom, [p](AppelProducteur& a) { p(a.cle, a.cleImpression); });
}

}  // namespace reprise_registre

// The takeover, change-of-legal-form and dismemberment studies: an entry routine per print code, and the header and
// section writers the batch calls after erasing the job's rows.
void RegisterBusinessProducers() {
  EnregistreValeursEtudesSocietes();
  EnregistreValeursEtudesReprises();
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
  reprise_registre::Enregistre("PrepareImpSelarl", PrepareImpSelarl);
  reprise_registre::Enregistre("EcritEnteteImpSelarl", EcritEnteteImpSelarl);
  reprise_registre::Enregistre("EcritCessionSelarl", EcritCessionSelarl);
  reprise_registre::Enregistre("EcritConstitutionSelarl", EcritConstitutionSelarl);
  reprise_registre::Enregistre("EcritSituationVendeurSelarl", EcritSituationVendeurSelarl);
  reprise_registre::Enregistre("EcritComptesExploitationSelarl", EcritComptesExploitationSelarl);
  reprise_registre::Enregistre("EcritResultatsFiscauxSelarl", EcritResultatsFiscauxSelarl);
  reprise_registre::Enregistre("EcritTresoreriesSelarl", EcritTresoreriesSelarl);
  reprise_registre::Enregistre("EcritBudgetsSelarl", EcritBudgetsSelarl);
  reprise_registre::Enregistre("EcritAnnexeIndividuelleSelarl", EcritAnnexeIndividuelleSelarl);
  reprise_registre::Enregistre("EcritAnnexeSocieteSelarl", EcritAnnexeSocieteSelarl);
  reprise_registre::Enregistre("EcritBilanSelarl", EcritBilanSelarl);
  reprise_registre::Enregistre("EcritRetraiteSelarl", EcritRetraiteSelarl);
  reprise_registre::Enregistre("PrepareImpSelarl2", PrepareImpSelarl2);
  reprise_registre::Enregistre("EcritEnteteImpSelarl2", EcritEnteteImpSelarl2);
  reprise_registre::Enregistre("EcritCaracteristiquesSelarl2", EcritCaracteristiquesSelarl2);
  reprise_registre::Enregistre("EcritMiseEnSocieteSelarl2", EcritMiseEnSocieteSelarl2);
  reprise_registre::Enregistre("EcritCompteExploitationIndividuelSelarl2", EcritCompteExploitationIndividuelSelarl2);
  reprise_registre::Enregistre("EcritCompteExploitationSocieteSelarl2", EcritCompteExploitationSocieteSelarl2);
  reprise_registre::Enregistre("EcritResultatsFiscauxSelarl2", EcritResultatsFiscauxSelarl2);
  reprise_registre::Enregistre("EcritTresoreriesSelarl2", EcritTresoreriesSelarl2);
  reprise_registre::Enregistre("EcritBudgetsSelarl2", EcritBudgetsSelarl2);
  reprise_registre::Enregistre("EcritAnnexeIndividuelleSelarl2", EcritAnnexeIndividuelleSelarl2);
  reprise_registre::Enregistre("EcritAnnexeSocieteSelarl2", EcritAnnexeSocieteSelarl2);
  reprise_registre::Enregistre("EcritBilanSelarl2", EcritBilanSelarl2);
  reprise_registre::Enregistre("EcritRetraiteSelarl2", EcritRetraiteSelarl2);
  reprise_registre::Enregistre("PrepareImpSelarl3", PrepareImpSelarl3);
  reprise_registre::Enregistre("PrepareImpSelDembr", PrepareImpSelDembr);
  reprise_registre::Enregistre("EcritEnteteImpSelDembr", EcritEnteteImpSelDembr);
  reprise_registre::Enregistre("EcritEtudeSelDembr", EcritEtudeSelDembr);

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
  // by the caller's second key, else the one stored beside the sale.
  EnregistreProducteur("PrepareImpBicS", [](AppelProducteur& a) {
    const std::string vente = a.cle.substr(0, 28);
    const std::string apport = SupprimeBlancs(a.cle2, 3).empty()
                                   ? CleEtudeApportDeVente(vente, "SIM_BIC")
                                   : a.cle2.substr(0, 28);
    PrepareImpBicS(vente, apport, a.cleImpression);
  });
}

}  // namespace velmora
