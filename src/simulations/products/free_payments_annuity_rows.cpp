// The producer of free payments converted into a life annuity: the header
// loads and computes both phases, the three sections write from them.
#include <cstring>
#include <string>

#include "calc/actuarial/life_table.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "foundation/print_jobs/rows/products_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/products/free_payments_annuity_computation.h"
#include "simulations/products/producers.h"
#include "simulations/products/product_frame.h"

namespace velmora {

namespace {

constexpr const char* kCodeVersLibRente = "IMPVLIBRV";

struct EtudeGardeeVersLibresRente {
  RSimVersLibresRente sim;
  EtudeVersLibresRente calcul;
};

const EtudeGardeeVersLibresRente* Etude(const std::string& cleSimulation,
                                        const std::string& cleImpression) {
  return EtudeGardee<EtudeGardeeVersLibresRente>(
      CopyFrom(cleImpression, 1, kLongueurCleImpression),
      CopyFrom(cleSimulation, 1, kLongueurCleSimulation));
}

}  // namespace

void ImprimeEnteteVersLibresRenteViagere(const std::string& cleSimulation, int exemplaires,
                                         const std::string& cleImpression,
                                         const DrapeauxSections& drapeaux) {
  const std::string cle = CopyFrom(cleImpression, 1, kLongueurCleImpression);
  const std::string simulation = CopyFrom(cleSimulation, 1, kLongueurCleSimulation);
  EcritGroupeProduit(kCodeVersLibRente, [&] {
    OublieEtudeProduit(cle, simulation);
    const std::vector<uint8_t> octets =
        LitSimulationProduit(simulation, sizeof(RSimVersLibresRente));
    if (octets.empty()) return;
    EtudeGardeeVersLibresRente etude;
    std::memcpy(&etude.sim, octets.data(), sizeof etude.sim);
    const std::string refus = RefusVersLibresRente(etude.sim);
    if (!refus.empty()) {
      RefuseEtudeProduit(simulation, refus);
      return;
    }
    const ContexteProduit contexte = ChargeContexteProduit(etude.sim.Dossier.Get());
    etude.calcul = CalculeVersLibresRenteViagere(
        etude.sim, contexte, CoefConversionRente,
        [&contexte](int annee, int16_t origine, double rente) {
          return TauxMarginalRenteFoyer(contexte, annee, origine, rente);
        });
    if (etude.calcul.coefficientNul)
      SignaleGenerationHorsTable(etude.calcul.generation);
    GardeEtudeProduit(cle, simulation, etude);
    EcritEnteteProduit(cle, kCodeVersLibRente, exemplaires, drapeaux,
                       DossierCleSimulation(simulation));
  });
}

void ImprimeParametresVersLibresRenteViagere(const std::string& cleSimulation,
                                             const std::string& cleImpression) {
  const auto* etude = Etude(cleSimulation, cleImpression);
  if (etude == nullptr) return;
  const RSimVersLibresRente& s = etude->sim;
  const std::string cle = CopyFrom(cleImpression, 1, kLongueurCleImpression);
  const std::string dossier = s.Dossier.Get();
  const std::string cellules[] = {TexteProduit(s.Libelle.Get()),
                                  FormateEntier(s.DureeVersements.Get(), 1),
                                  FormateEntier(s.Reversion.Get(), 1),
                                  CelluleProduit(s.TauxRevalorisationRente.Get(), 5),
                                  FormateEntier(s.CodeTauxTechnique, 1),
                                  TexteProduit(MetEnMajuscules(s.CadrePEP.Get())),
                                  TexteProduit(MetEnMajuscules(s.UniteCompte.Get()))};
  EcritGroupeProduit(kCodeVersLibRente, [&] {
    EcritContexteEtude(cle, OptionFiscaleProduit::ImpotRevenu, s.UniteCompte.Get(), false);
    for (int i = 0; i < 7; ++i)
      EcritParametreProduit(cle, kLigneParametresVersLibRente, i + 1, dossier, cellules[i]);
  });
}

void ImprimeEvolutionCompteVersLibresRenteViagere(const std::string& cleSimulation,
                                                  const std::string& cleImpression) {
  const auto* etude = Etude(cleSimulation, cleImpression);
  if (etude == nullptr) return;
  const std::string cle = CopyFrom(cleImpression, 1, kLongueurCleImpression);
  const int n = etude->sim.DureeVersements.Get();
  EcritGroupeProduit(kCodeVersLibRente, [&] {
    for (int i = 1; i <= n; ++i) {
      const float* c = etude->calcul.annees[i - 1].c;
      EcritLigneInterfa(cle, kLigneCompteVersLibRente, i, 0,
                        JoinCellules({CelluleProduit(c[0], 0), CelluleProduit(c[1], 0),
                                      CelluleProduit(100.0 * c[2], 2),
                                      CelluleProduit(100.0 * c[3], 2),
                                      CelluleProduit(100.0 * c[4], 2), CelluleProduit(c[5], 0),
                                      CelluleProduit(c[6] - n, 0)}));
    }
  });
}

void ImprimeEvolutionRentesVersLibresRenteViagere(const std::string& cleSimulation,
                                                  const std::string& cleImpression) {
  const auto* etude = Etude(cleSimulation, cleImpression);
  if (etude == nullptr) return;
  const std::string cle = CopyFrom(cleImpression, 1, kLongueurCleImpression);
  if (etude->calcul.echecImpot)
    EnvoieCommandeWD(
        "ERREUR,Le calcul de l'impôt sur le revenu a échoué : la rente ne supporte que les "
        "prélèvements sociaux.");
  EcritGroupeProduit(kCodeVersLibRente, [&] {
    for (int i = 1; i <= kAnneesVersLibresRente; ++i) {
      const float* c = etude->calcul.annees[i - 1].c;
      EcritLigneInterfa(cle, kLigneRentesVersLibRente, i, 0,
                        JoinCellules({CelluleProduit(c[0], 0), CelluleProduit(c[8], 2),
                                      CelluleProduit(c[10], 2), CelluleProduit(c[11], 2),
                                      CelluleProduit(c[12], 2), CelluleProduit(c[9], 2),
                                      CelluleProduit(100.0 * c[13], 2),
                                      CelluleProduit(c[6], 2)}));
    }
  });
}

}  // namespace velmora
