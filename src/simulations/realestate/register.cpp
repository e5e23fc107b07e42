#include "simulations/realestate/register.h"

#include "simulations/realestate/property_sale_gain.h"

#include <utility>

#include "foundation/database/current_dossier.h"
#include "simulations/realestate/dossier_loan_rows.h"
#include "simulations/realestate/dossier_loans_list.h"
#include "simulations/realestate/incentive_regimes.h"
#include "simulations/realestate/own_use_property.h"
#include "simulations/realestate/property_sale_rows.h"
#include "simulations/realestate/rental_editing.h"
#include "simulations/realestate/rental_module.h"
#include "simulations/realestate/rental_rows.h"
#include "simulations/realestate/rental_stored_values.h"
#include "wizard/collect/producer_list.h"
#include "wizard/collect/simulation_list.h"

namespace velmora {
namespace appel_producteur {

// The oldest study's writers keep the wizard's names of its header and
// parameters.
void EcritEnteteImpSimAcquisImmo(AppelProducteur& a) {
  GenereEnteteSimAcquisImmo(a.cle, a.exemplaires, a.cleImpression, a.drapeaux);
}
void EcritParametresSimAcquisImmo(AppelProducteur& a) {
  GenereParametresSimAcquisImmo(a.cle, a.cleImpression);
}

}  // namespace appel_producteur

void RegisterRealEstateModules(EnregistreCodeMenu enregistre,
                               std::function<std::string()> modeImpression) {
  ServicesEtudesLocativesCourants().modeImpression = std::move(modeImpression);
  InstallePilotesEtudesLocatives();
  EnregistreServicesImmobilierUsage();
  EnregistreListeEmpruntsBiens();
  enregistre("G53", "La simulation d'investissement locatif (régime réel)",
             [](std::string&) { OuvreSimAcquisImmoRF(CodeDossierCourant); });
  enregistre("G52", "La simulation d'investissement locatif",
             [](std::string&) { OuvreSimAcquisImmoNv(CodeDossierCourant); });
}

void RegisterRealEstateProducers() {
  InstalleLibelleRegimeEtude(LibelleDispositifFiscal);
  EnregistreProducteursEtudesLocatives();
  EnregistreValeursEtudesLocatives();
  EnregistreRecalculsCessionImmo();
  VELMORA_PRODUCTEURS_IMMOBILIER(VELMORA_ENREGISTRE_PRODUCTEUR)
}

void EnregistreProducteursEtudesLocatives() {
  VELMORA_PRODUCTEURS_ETUDES_LOCATIVES(VELMORA_ENREGISTRE_PRODUCTEUR)
}

}  // namespace velmora
