#include "simulations/furnished/register.h"

#include <utility>

#include "foundation/database/current_dossier.h"
#include "simulations/furnished/censi_bouvard_rows.h"
#include "simulations/furnished/company_property_split.h"
#include "simulations/furnished/furnished_module.h"
#include "simulations/furnished/furnished_rows.h"
#include "simulations/furnished/furnished_stored_values.h"
#include "simulations/furnished/professional_furnished_rows.h"
#include "simulations/furnished/property_company_rows.h"
#include "simulations/furnished/property_company_synthesis.h"
#include "wizard/collect/producer_table.h"

namespace velmora {

void RegisterFurnishedModules(EnregistreCodeMenuMeuble enregistre,
                              std::function<std::string()> modeImpression) {
  ServicesSimNBICCourants().modeImpression = std::move(modeImpression);
  enregistre("G57", "La simulation de location meublée",
             [](std::string&) { OuvreSimNBIC(CodeDossierCourant); });
}

void RegisterFurnishedProducers() {
  EnregistreValeursEtudesMeublees();
  EnregistreProducteur("PrepareImpSimNLMP", [](AppelProducteur& a) {
    PrepareImpSimNLMP(a.cle, a.cleImpression);
  });
  EnregistreProducteur("PrepareImpSimNBIC", [](AppelProducteur& a) {
    PrepareImpSimNBIC(a.cle, a.cleImpression, a.jauge);
  });
  EnregistreProducteur("EcritEnteteImpSimMIS", [](AppelProducteur& a) {
    EcritEnteteImpSimMIS(a.cle, a.cleImpression);
  });
  EnregistreProducteur("EcritEtudeSimMIS", [](AppelProducteur& a) {
    EcritEtudeSimMIS(a.cle, a.cleImpression);
  });
  EnregistreProducteur("EcritEnteteImpSimSCI", [](AppelProducteur& a) {
    EcritEnteteImpSimSCI(a.cle, a.exemplaires, a.cleImpression, a.drapeaux);
  });
  EnregistreProducteur("EcritParametresSimSCI", [](AppelProducteur& a) {
    EcritParametresSimSCI(a.cle, a.cleImpression);
  });
  EnregistreProducteur("EcritFiscaliteSimSCI", [](AppelProducteur& a) {
    EcritFiscaliteSimSCI(a.cle, a.cleImpression);
  });
  EnregistreProducteur("PrepareImpSimLMP", [](AppelProducteur& a) {
    PrepareImpSimLMP(a.cle, a.cleImpression, a.jauge);
  });
  EnregistreProducteur("EcritSocieteExploitationSimSCI", [](AppelProducteur& a) {
    EcritSocieteExploitationSimSCI(a.cle, a.cleImpression);
  });
  // The suite's SCI comparison screen: its rows, written before the wizard
  // opens on the job; an unusable list of studies hands no job back.
  EnregistreProducteur("EcritSyntheseSimSCI", [](AppelProducteur& a) {
    if (EcritSyntheseSimSCI(ClesEtudesSCI(a.cle), a.cleImpression)) a.cleRendue = a.cleImpression;
  });
  EnregistreProducteur("EcritComparaisonSimSCI", [](AppelProducteur& a) {
    if (EcritComparaisonSimSCI(ClesEtudesSCI(a.cle), a.cleImpression)) a.cleRendue = a.cleImpression;
  });
}

}  // namespace velmora
