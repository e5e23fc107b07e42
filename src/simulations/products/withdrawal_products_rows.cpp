// The producers of the savings studies ending in programmed withdrawals
// ("IMPPURP", "IMPPPRP"): the header loads the study and keeps its work
// record for the job; the sections compute on it in the wizard's order.
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "calc/social/savings_tax_rates.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/products/producers.h"
#include "simulations/products/product_frame.h"
#include "simulations/products/product_year_rows.h"
#include "simulations/products/withdrawal_products_computation.h"

namespace velmora {

namespace {

struct EtudeRetraits {
  RSimRetraitsPartiels travail{};
  ContexteProduit contexte;
  bool sansAnneeSignale = false;
};
using EtudeRetraitsGardee = std::shared_ptr<EtudeRetraits>;

EtudeRetraits* EtudeRetrait(const std::string& cleSimulation, const std::string& cleImpression) {
  const EtudeRetraitsGardee* e = EtudeGardee<EtudeRetraitsGardee>(
      CopyFrom(cleImpression, 1, kLongueurCleImpression),
      CopyFrom(cleSimulation, 1, kLongueurCleSimulation));
  return e ? e->get() : nullptr;
}

OptionFiscaleProduit OptionEtudeRetraits(uint8_t type) {
  if (type == 1) return OptionFiscaleProduit::ImpotRevenu;
  if (type == 2) return OptionFiscaleProduit::PlusFavorable;
  return OptionFiscaleProduit::Prelevement;
}

// The search of the first withdrawal from half the account; false, told
// once per job, when no year of withdrawal is left.
bool RechercheRetraitEtude(EtudeRetraits& etude, TableAnnuelleProduit* lignes) {
  RSimRetraitsPartiels& r = etude.travail;
  const float capital = r.CapitalTerme.Get();
  float retrait = static_cast<float>(static_cast<long long>(std::nearbyint(capital)) / 2);
  TableAnnuelleProduit t = RechercheRetrait(r, etude.contexte, retrait, 0, capital);
  if (t.empty()) {
    if (!etude.sansAnneeSignale)
      EnvoieCommandeWD("ERREUR,Aucune année de retrait ne reste avant 99 ans : les retraits "
                       "ne sont pas calculés.");
    etude.sansAnneeSignale = true;
    return false;
  }
  r.Retrait.Set(retrait);
  if (lignes) *lignes = std::move(t);
  return true;
}

void EnteteRetraits(const VarianteRetraits& v, const std::string& cleSimulation,
                    int exemplaires, const std::string& cleImpression,
                    const std::string& drapeaux) {
  const std::string cle = CopyFrom(cleImpression, 1, kLongueurCleImpression);
  const std::string simulation = CopyFrom(cleSimulation, 1, kLongueurCleSimulation);
  EcritGroupeProduit(v.codeImpression, [&] {
    OublieEtudeProduit(cle, simulation);
    const std::vector<uint8_t> octets =
        LitSimulationProduit(simulation, sizeof(RSimRetraitsPartiels));
    if (octets.empty()) return;
    auto etude = std::make_shared<EtudeRetraits>();
    std::memcpy(&etude->travail, octets.data(), sizeof etude->travail);
    etude->contexte = ChargeContexteProduit(DossierCleSimulation(simulation));
    const std::string refus = RefusRetraits(etude->travail, etude->contexte);
    if (!refus.empty()) {
      RefuseEtudeProduit(simulation, TexteCelluleInterfa(refus));
      return;
    }
    GardeEtudeProduit(cle, simulation, etude);
    EcritEnteteProduit(cle, v.codeImpression, exemplaires, drapeaux,
                       DossierCleSimulation(simulation));
    EcritContexteEtude(cle, OptionEtudeRetraits(etude->travail.TypeFiscalite),
                       etude->travail.UnitesDeCompte.Get(), false);
  });
}

void ParametresRetraits(const VarianteRetraits& v, const std::string& cleSimulation,
                        const std::string& cleImpression) {
  EtudeRetraits* etude = EtudeRetrait(cleSimulation, cleImpression);
  if (etude == nullptr) return;
  AfficheAttenteProduit(v.titreParametres, "PARAMETRES DE L'ETUDE");
  RSimRetraitsPartiels& s = etude->travail;
  if (s.ModeCalcul == 1 && s.DureeRetraits.Get() > 0) RechercheRetraitEtude(*etude, nullptr);
  const bool euros = !DrapeauProduitO(s.UnitesDeCompte.Get());
  const int annee = etude->contexte.anneeTravail;
  std::string rendement = CelluleProduit(s.TauxRendement.Get(), 5);
  std::string rendementRetraits = CelluleProduit(s.TauxRendementRetraits.Get(), 5);
  if (euros) {
    rendement += "," + CelluleProduit(MontantNetPrelevementsSociaux(
                                          annee, s.UnitesDeCompte.Get(), s.TauxRendement.Get()),
                                      7);
    rendementRetraits +=
        "," + CelluleProduit(MontantNetPrelevementsSociaux(annee + s.Duree.Get(),
                                                           s.UnitesDeCompte.Get(),
                                                           s.TauxRendementRetraits.Get()),
                             7);
  }
  const struct {
    int item;
    std::string cellules;
  } lignes[] = {
      {1, TexteProduit(s.Libelle.Get())},
      {2, FormateEntier(s.Duree.Get(), 1)},
      {3, CelluleProduit(s.TauxInflation.Get(), 5)},
      {4, CelluleProduit(s.Prime.Get(), 0)},
      {5, CelluleProduit(s.Retrait.Get(), 0) + "," +
              CelluleProduit(s.Retrait.Get() * DeflateurProduit(s.TauxInflation.Get(),
                                                                 s.Duree.Get()),
                             0)},
      {6, FormateEntier(s.DureeRetraits.Get(), 1)},
      {7, CelluleProduit(s.TauxIndexationRetraits.Get(), 5)},
      {8, CelluleProduit(s.TauxFrais.Get(), 5)},
      {9, CelluleProduit(s.TauxIndexation.Get(), 5)},
      {10, rendement},
      {11, CelluleProduit(s.TauxFraisPrecomptes.Get(), 5)},
      {12, rendementRetraits},
      // Whether the study takes the yearly allowance after eight years: the
      // withdrawal page says so.
      {20, TexteProduit(MetEnMajuscules(s.UnitesDeCompte.Get())) + "," +
               TexteProduit(MetEnMajuscules(s.ContratDSK.Get())) + "," +
               TexteProduit(MetEnMajuscules(s.Abattement.Get()))},
  };
  const std::string cle = CopyFrom(cleImpression, 1, kLongueurCleImpression);
  const std::string dossier = s.Dossier.Get();
  EcritGroupeProduit(v.codeImpression, [&] {
    for (const auto& l : lignes)
      EcritParametreProduit(cle, v.ligneParametres, l.item, dossier, l.cellules);
  });
}

void CapitalisationRetraits(const VarianteRetraits& v, const std::string& cleSimulation,
                            const std::string& cleImpression) {
  EtudeRetraits* etude = EtudeRetrait(cleSimulation, cleImpression);
  if (etude == nullptr) return;
  AfficheAttenteProduit("EVOLUTION DU COMPTE", "PHASE DE CAPITALISATION");
  RSimRetraitsPartiels& r = etude->travail;
  if (r.ModeCalcul == 2) CalculePrimePourRetraits(v, r, etude->contexte);
  const TableAnnuelleProduit t = CalculeCapitalRetraits(v, r, etude->contexte);
  const std::string cle = CopyFrom(cleImpression, 1, kLongueurCleImpression);
  const int colonnes = v.primesPeriodiques ? 6 : 4;
  EcritGroupeProduit(v.codeImpression, [&] {
    EcritLignesTableProduit(cle, v.ligneCapitalisation, t, colonnes);
  });
}

void EvolutionRetraits(const VarianteRetraits& v, const std::string& cleSimulation,
                       const std::string& cleImpression) {
  EtudeRetraits* etude = EtudeRetrait(cleSimulation, cleImpression);
  if (etude == nullptr) return;
  AfficheAttenteProduit("EVOLUTION DU COMPTE", "PHASE DE RETRAIT");
  RSimRetraitsPartiels& r = etude->travail;
  TableAnnuelleProduit t;
  if (etude->sansAnneeSignale) {
    // Refused by the parameters: no year of withdrawal is left.
  } else if (r.ModeCalcul == 1 && r.DureeRetraits.Get() > 0)
    RechercheRetraitEtude(*etude, &t);
  else if (r.ModeCalcul == 1 || r.ModeCalcul == 2)
    t = CalculeRetraits(r, etude->contexte);
  const std::string cle = CopyFrom(cleImpression, 1, kLongueurCleImpression);
  EcritGroupeProduit(v.codeImpression, [&] {
    EcritLignesTableProduit(cle, v.ligneRetraits, t, 12);
  });
}

}  // namespace

void ImprimeEnteteRetraitsPartielsPU(const std::string& cleSimulation, int exemplaires,
                                     const std::string& cleImpression,
                                     const DrapeauxSections& drapeaux) {
  EnteteRetraits(kRetraitsPU, cleSimulation, exemplaires, cleImpression, drapeaux);
}
void ImprimeEnteteRetraitsPartielsPP(const std::string& cleSimulation, int exemplaires,
                                     const std::string& cleImpression,
                                     const DrapeauxSections& drapeaux) {
  EnteteRetraits(kRetraitsPP, cleSimulation, exemplaires, cleImpression, drapeaux);
}
void ImprimeParametresRetraitsPartielsPU(const std::string& cleSimulation,
                                         const std::string& cleImpression) {
  ParametresRetraits(kRetraitsPU, cleSimulation, cleImpression);
}
void ImprimeParametresRetraitsPartielsPP(const std::string& cleSimulation,
                                         const std::string& cleImpression) {
  ParametresRetraits(kRetraitsPP, cleSimulation, cleImpression);
}
void ImprimeEvolutionCapitalisationRetraitsPartielsPU(const std::string& cleSimulation,
                                                      const std::string& cleImpression) {
  CapitalisationRetraits(kRetraitsPU, cleSimulation, cleImpression);
}
void ImprimeEvolutionCapitalisationRetraitsPartielsPP(const std::string& cleSimulation,
                                                      const std::string& cleImpression) {
  CapitalisationRetraits(kRetraitsPP, cleSimulation, cleImpression);
}
void ImprimeEvolutionRetraitsRetraitsPartielsPU(const std::string& cleSimulation,
                                                const std::string& cleImpression) {
  EvolutionRetraits(kRetraitsPU, cleSimulation, cleImpression);
}
void ImprimeEvolutionRetraitsRetraitsPartielsPP(const std::string& cleSimulation,
                                                const std::string& cleImpression) {
  EvolutionRetraits(kRetraitsPP, cleSimulation, cleImpression);
}

}  // namespace velmora
