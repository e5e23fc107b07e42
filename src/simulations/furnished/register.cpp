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
#include "wizard/collect/producer_list.h"

namespace velmora {
namespace appel_producteur {

// The suite's SCI comparison screen: its rows, written before the wizard
// opens on the job; an unusable list of studies hands no job back.
void EcritSyntheseSimSCI(AppelProducteur& a) {
  if (velmora::EcritSyntheseSimSCI(ClesEtudesSCI(a.cle), a.cleImpression))
    a.cleRendue = a.cleImpression;
}
void EcritComparaisonSimSCI(AppelProducteur& a) {
  if (velmora::EcritComparaisonSimSCI(ClesEtudesSCI(a.cle), a.cleImpression))
    a.cleRendue = a.cleImpression;
}

}  // namespace appel_producteur

void RegisterFurnishedModules(EnregistreCodeMenuMeuble enregistre,
                              std::function<std::string()> modeImpression) {
  ServicesSimNBICCourants().modeImpression = std::move(modeImpression);
  enregistre("G57", "La simulation de location meublée",
             [](std::string&) { OuvreSimNBIC(CodeDossierCourant); });
}

void RegisterFurnishedProducers() {
  EnregistreValeursEtudesMeublees();
  VELMORA_PRODUCTEURS_MEUBLES(VELMORA_ENREGISTRE_PRODUCTEUR)
}

}  // namespace velmora
