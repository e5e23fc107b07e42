// The free-payments producer: the header loads and computes the study, the
// parameter and evolution sections write what it kept.
#include <cstring>
#include <string>

#include "foundation/host/host_bridge.h"
#include "foundation/print_jobs/rows/products_rows.h"
#include "foundation/database/print_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/products/free_payments_computation.h"
#include "simulations/products/producers.h"
#include "simulations/products/product_context.h"
#include "simulations/products/product_frame.h"

namespace velmora {

namespace {

constexpr const char* kCodeVersLib = "IMPVLIB";

struct EtudeVersementsLibres {
  MoteurVersementsLibres moteur;
  int ageTravail = 0;
};

std::string Cle(const std::string& t, int n) { return CopyFrom(t, 1, n); }

}  // namespace

void ImprimeEnteteVersementsLibres(const std::string& cleSimulation, int exemplaires,
                                   const std::string& cleImpression,
                                   const DrapeauxSections& drapeaux) {
  const std::string cle = Cle(cleImpression, kLongueurCleImpression);
  const std::string simulation = Cle(cleSimulation, kLongueurCleSimulation);
  EcritGroupeProduit(kCodeVersLib, [&] {
    OublieEtudeProduit(cle, simulation);
    const std::vector<uint8_t> octets =
        LitSimulationProduit(simulation, sizeof(RSimVersementsLibres));
    if (octets.empty()) return;
    RSimVersementsLibres sim;
    std::memcpy(&sim, octets.data(), sizeof sim);
    const int duree = sim.Duree.Get();
    if (duree > kDureeMaxVersementsLibres) {
      EnvoieCommandeWD("ERREUR,La durée de l'étude " +
                       TexteSurPourCommande(TexteProduit(sim.Libelle.Get())) + " (" +
                       FormateEntier(duree, 1) + " ans) dépasse " +
                       FormateEntier(kDureeMaxVersementsLibres, 1) + " ans.");
      return;
    }
    const std::string dossier = DossierCleSimulation(simulation);
    const ContexteProduit contexte = ChargeContexteProduit(dossier);
    EtudeVersementsLibres etude{MoteurVersementsLibres(sim, contexte.couple),
                                contexte.personne.age};
    etude.moteur.CalculeTout();
    GardeEtudeProduit(cle, simulation, std::move(etude));
    EcritEnteteProduit(cle, kCodeVersLib, exemplaires, drapeaux, dossier);
  });
}

void EcritParametresVersementsLibres(const std::string& cle, const std::string& dossier,
                                     const MoteurVersementsLibres& moteur) {
  const RSimVersementsLibres& sim = moteur.Simulation();
  EcritParametreProduit(cle, kLigneParametresVersLib, 1, dossier, TexteProduit(sim.Libelle.Get()));
  EcritParametreProduit(cle, kLigneParametresVersLib, 2, dossier,
                        FormateEntier(sim.Duree.Get(), 1));
  EcritParametreProduit(
      cle, kLigneParametresVersLib, 7, dossier,
      JoinCellules({CelluleProduit(moteur.NetRetraitFinal(), 0),
                    CelluleProduit(100.0 * sim.TauxRentabilite.Get(), 3),
                    CelluleProduit(100.0 * sim.TauxRentabiliteNet.Get(), 3),
                    TexteProduit(sim.ModeTexteFinal.Get())}));
  EcritParametreProduit(cle, kLigneParametresVersLib, 20, dossier,
                        JoinCellules({TexteProduit(MetEnMajuscules(sim.UniteCompte.Get())),
                                      TexteProduit(MetEnMajuscules(sim.Exoneration.Get())),
                                      TexteProduit(MetEnMajuscules(sim.Abattement.Get()))}));
}

void EcritEvolutionVersementsLibres(const std::string& cle, const MoteurVersementsLibres& moteur,
                                    int ageAnnee1) {
  for (int i = 1; i <= moteur.Duree(); ++i) {
    const RAnneeVersementsLibres& l = moteur.Ligne(i);
    EcritLigneInterfa(cle, kLigneEvolutionVersLib, i, 0,
                      JoinCellules({CelluleProduit(l.Annee, 0), CelluleProduit(l.Versement, 0),
                                    CelluleProduit(100.0 * l.TauxFrais, 2),
                                    CelluleProduit(100.0 * l.TauxRendement, 2),
                                    CelluleProduit(100.0 * l.TauxRendementNet, 2),
                                    CelluleProduit(l.RetraitBrut, 0),
                                    CelluleProduit(l.RetraitNet, 0),
                                    CelluleProduit(l.Epargne, 0),
                                    CelluleProduit(ageAnnee1 - 1 + i, 0)}));
  }
}

namespace {

// The tax the engine applies to the gains: without an option, the flat levy
// of the contract's date (the duration rates before 27 September 2017, the
// single flat levy since); with one, the rate opted for.
OptionFiscaleProduit OptionFiscaleVersementsLibres(const RSimVersementsLibres& sim) {
  if (sim.OptionPrelevement == 1) return OptionFiscaleProduit::Prelevement;
  const std::string date = SupprimeBlancs(sim.DateContrat.Get(), 3);
  return !date.empty() && date < "20170927" ? OptionFiscaleProduit::Prelevement
                                             : OptionFiscaleProduit::PrelevementUnique;
}

}  // namespace

void ImprimeParametresVersementsLibres(const std::string& cleSimulation,
                                       const std::string& cleImpression) {
  const std::string cle = Cle(cleImpression, kLongueurCleImpression);
  const auto* etude =
      EtudeGardee<EtudeVersementsLibres>(cle, Cle(cleSimulation, kLongueurCleSimulation));
  if (etude == nullptr) return;
  AfficheAttenteProduit();
  const RSimVersementsLibres& sim = etude->moteur.Simulation();
  EcritGroupeProduit(kCodeVersLib, [&] {
    EcritContexteEtude(cle, OptionFiscaleVersementsLibres(sim), sim.UniteCompte.Get(), false);
    EcritParametresVersementsLibres(cle, sim.Dossier.Get(), etude->moteur);
  });
}

void ImprimeEvolutionVersementsLibres(const std::string& cleSimulation,
                                      const std::string& cleImpression) {
  const std::string cle = Cle(cleImpression, kLongueurCleImpression);
  const auto* etude =
      EtudeGardee<EtudeVersementsLibres>(cle, Cle(cleSimulation, kLongueurCleSimulation));
  if (etude == nullptr) return;
  AfficheAttenteProduit();
  EcritGroupeProduit(kCodeVersLib,
                     [&] { EcritEvolutionVersementsLibres(cle, etude->moteur, etude->ageTravail); });
}

}  // namespace velmora
