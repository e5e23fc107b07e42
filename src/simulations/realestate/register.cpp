#include "simulations/realestate/register.h"

#include <utility>

#include "foundation/database/current_dossier.h"
#include "simulations/realestate/dossier_loan_rows.h"
#include "simulations/realestate/incentive_regimes.h"
#include "simulations/realestate/own_use_property.h"
#include "simulations/realestate/property_sale_rows.h"
#include "simulations/realestate/rental_editing.h"
#include "simulations/realestate/rental_module.h"
#include "simulations/realestate/rental_rows.h"
#include "simulations/realestate/rental_stored_values.h"
#include "wizard/collect/producer_table.h"
#include "wizard/collect/simulation_list.h"

namespace velmora {

void RegisterRealEstateModules(EnregistreCodeMenu enregistre,
                               std::function<std::string()> modeImpression) {
  ServicesEtudesLocativesCourants().modeImpression = std::move(modeImpression);
  InstallePilotesEtudesLocatives();
  EnregistreServicesImmobilierUsage();
  enregistre("G53", "La simulation d'investissement locatif (régime réel)",
             [](std::string&) { OuvreSimAcquisImmoRF(CodeDossierCourant); });
  enregistre("G52", "La simulation d'investissement locatif",
             [](std::string&) { OuvreSimAcquisImmoNv(CodeDossierCourant); });
}

void RegisterRealEstateProducers() {
  InstalleLibelleRegimeEtude(LibelleDispositifFiscal);
  EnregistreProducteursEtudesLocatives();
  EnregistreValeursEtudesLocatives();
  // The wizard's branch passes the print mode: "1" the household's loans.
  EnregistreProducteur("PrepareImpEmpr", [](AppelProducteur& a) {
    PrepareImpEmpr(a.cle, a.cleImpression, a.option);
  });
  EnregistreProducteur("PrepareImpPluVaIM", [](AppelProducteur& a) {
    PrepareImpPluVaIM(a.cle, a.cleImpression, a.exemplaires);
  });
  EnregistreProducteur("PrepareImpPluVaIR", [](AppelProducteur& a) {
    PrepareImpPluVaIR(a.cle, a.cleImpression);
  });
}

void EnregistreProducteursEtudesLocatives() {
  EnregistreProducteur("EcritEnteteImpSimAcquisImmoRF", [](AppelProducteur& a) {
    EcritEnteteImpSimAcquisImmoRF(a.cle, a.exemplaires, a.cleImpression, a.drapeaux);
  });
  EnregistreProducteur("EcritParametresSimAcquisImmoRF", [](AppelProducteur& a) {
    EcritParametresSimAcquisImmoRF(a.cle, a.cleImpression);
  });
  EnregistreProducteur("EcritFiscaliteSimAcquisImmoRF", [](AppelProducteur& a) {
    EcritFiscaliteSimAcquisImmoRF(a.cle, a.cleImpression);
  });
  EnregistreProducteur("EcritEnteteImpSimAcquisImmoNv", [](AppelProducteur& a) {
    EcritEnteteImpSimAcquisImmoNv(a.cle, a.exemplaires, a.cleImpression, a.drapeaux);
  });
  EnregistreProducteur("EcritParametresSimAcquisImmoNv", [](AppelProducteur& a) {
    EcritParametresSimAcquisImmoNv(a.cle, a.cleImpression);
  });
  EnregistreProducteur("EcritFiscaliteSimAcquisImmoNv", [](AppelProducteur& a) {
    EcritFiscaliteSimAcquisImmoNv(a.cle, a.cleImpression);
  });
  EnregistreProducteur("EcritFiscaliteSimAcquisImmo", [](AppelProducteur& a) {
    EcritFiscaliteSimAcquisImmo(a.cle, a.cleImpression);
  });
  EnregistreProducteur("EcritEnteteImpSimAcquisImmo", [](AppelProducteur& a) {
    GenereEnteteSimAcquisImmo(a.cle, a.exemplaires, a.cleImpression, a.drapeaux);
  });
  EnregistreProducteur("EcritParametresSimAcquisImmo", [](AppelProducteur& a) {
    GenereParametresSimAcquisImmo(a.cle, a.cleImpression);
  });
}

}  // namespace velmora
