#include "simulations/furnished/furnished_life_insurance.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "foundation/database/print_rows.h"
#include "foundation/text/dates.h"
#include "simulations/products/free_payments_computation.h"
#include "simulations/products/product_context.h"
#include "simulations/products/producers.h"

namespace velmora {

void EcritComparaisonAssuranceVie(const std::string& cleTravail, const ContratComparaison& contrat,
                                  const std::vector<double>& fluxNets) {
  const double rendement = contrat.rendement;
  if (std::nearbyint(rendement * 100) == 0 || fluxNets.size() < 2) return;
  const int annees = std::min(static_cast<int>(fluxNets.size()) - 1, kDureeMaxVersementsLibres);
  const std::string& dossier = contrat.dossier;
  const ContexteProduit contexte = ChargeContexteProduit(dossier);

  auto sim = std::make_unique<RSimVersementsLibres>();
  sim->Dossier.Set(dossier);
  sim->Libelle.Set(TexteCelluleInterfa(contrat.libelle));
  sim->Duree.Set(static_cast<int16_t>(annees));
  sim->UniteCompte.Set(contrat.unitesCompte);
  // The allowance is the law's for every withdrawal after eight years, as in
  // every other study that takes cash out of a contract.
  sim->Abattement.Set("O");
  sim->Exoneration.Set("N");
  sim->ModeRetrait.Set("2");
  sim->DateContrat.Set(DonneDateDuJour(0));
  for (int u = 1; u <= annees; ++u) {
    sim->TauxRendement[u - 1].Set(static_cast<float>(rendement / 100));
    const double flux = fluxNets[static_cast<size_t>(u)];
    if (flux < 0) {
      sim->Versements[u - 1].Set(static_cast<float>(-flux));
      sim->TauxFrais[u - 1].Set(contrat.tauxFrais / 100.0f);
    }
  }
  auto premier = std::make_unique<MoteurVersementsLibres>(*sim, contexte.couple);
  premier->CalculeTout();
  for (int u = 1; u <= annees; ++u) {
    const double flux = fluxNets[static_cast<size_t>(u)];
    if (flux <= 0) continue;
    sim->RetraitsNets[u - 1].Set(static_cast<float>(flux));
    sim->RetraitsBruts[u - 1].Set(premier->RetraitBrut(u, static_cast<float>(flux)));
  }
  auto compte = std::make_unique<MoteurVersementsLibres>(*sim, contexte.couple);
  compte->CalculeTout();
  EcritParametresVersementsLibres(cleTravail, dossier, *compte);
  EcritEvolutionVersementsLibres(cleTravail, *compte, contexte.personne.age);
}

void EcritComparaisonAssuranceVieNBIC(const std::string& cleTravail, const RSimNLMP& etude,
                                      const std::vector<double>& fluxNets) {
  EcritComparaisonAssuranceVie(
      cleTravail,
      {etude.Dossier.Get(), etude.Libelle.Get(), etude.AssuranceVieUnitesCompte.Get(),
       etude.AssuranceVieTauxFrais.Get(), etude.AssuranceVieRendement.Get()},
      fluxNets);
}

}  // namespace velmora
