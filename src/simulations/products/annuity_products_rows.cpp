// The producers of the life-annuity savings studies ("IMPPURV", "IMPPPRV"):
// the header loads the study and keeps its work record for the job; the
// saving-phase section computes the account (and the premium of a wished
// annuity), the annuity section the annuities and their tax from it.
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/actuarial/life_table.h"
#include "calc/social/projection_incomes.h"
#include "calc/social/savings_tax_rates.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/products/annuity_products_computation.h"
#include "simulations/products/household_tax.h"
#include "simulations/products/producers.h"
#include "simulations/products/product_frame.h"
#include "simulations/products/product_year_rows.h"

namespace velmora {

namespace {

constexpr int kRenteLignesImprimees = 30;

struct EtudeRenteViagere {
  RSimRenteViagere charge{};   // as the header loaded it: the parameters
  RSimRenteViagere travail{};  // what the computations change
  ContexteProduit contexte;
};
using EtudeRenteGardee = std::shared_ptr<EtudeRenteViagere>;

EtudeRenteViagere* EtudeRente(const std::string& cleSimulation, const std::string& cleImpression) {
  const EtudeRenteGardee* e = EtudeGardee<EtudeRenteGardee>(
      CopyFrom(cleImpression, 1, kLongueurCleImpression),
      CopyFrom(cleSimulation, 1, kLongueurCleSimulation));
  return e ? e->get() : nullptr;
}

void EnteteRente(const VarianteRenteViagere& v, const std::string& cleSimulation,
                 int exemplaires, const std::string& cleImpression,
                 const std::string& drapeaux) {
  const std::string cle = CopyFrom(cleImpression, 1, kLongueurCleImpression);
  const std::string simulation = CopyFrom(cleSimulation, 1, kLongueurCleSimulation);
  EcritGroupeProduit(v.codeImpression, [&] {
    OublieEtudeProduit(cle, simulation);
    const std::vector<uint8_t> octets = LitSimulationProduit(simulation, sizeof(RSimRenteViagere));
    if (octets.empty()) return;
    auto etude = std::make_shared<EtudeRenteViagere>();
    std::memcpy(&etude->charge, octets.data(), sizeof etude->charge);
    etude->travail = etude->charge;
    etude->contexte = ChargeContexteProduit(DossierCleSimulation(simulation));
    const std::string refus = RefusRenteViagere(etude->charge, etude->contexte);
    if (!refus.empty()) {
      RefuseEtudeProduit(simulation, TexteCelluleInterfa(refus));
      return;
    }
    GardeEtudeProduit(cle, simulation, etude);
    EcritEnteteProduit(cle, v.codeImpression, exemplaires, drapeaux,
                       DossierCleSimulation(simulation));
  });
}

TauxMarginalFoyer FoyerRente(const ContexteProduit& contexte) {
  return [&contexte](int annee, int16_t origine, double rente) {
    return TauxMarginalRenteFoyer(contexte, annee, origine, rente);
  };
}

// The marginal rate the study's header states: the one its annuities bear,
// the household's computed rate when the study asks for it, none in a PEP.
float TauxMarginalEnTete(const VarianteRenteViagere& v, const EtudeRenteViagere& etude) {
  const RSimRenteViagere& s = etude.charge;
  if (DrapeauProduitO(s.CadrePEP.Get())) return 0;
  if (!DrapeauProduitO(s.CalculTauxMarginal.Get())) return s.TauxMarginal.Get();
  RSimRenteViagere r = s;
  if (r.ModeCalcul == 2) CalculePrimePourRenteViagere(v, r, etude.contexte, CoefConversionRente);
  CalculeRenteViagere(v, r, etude.contexte, CoefConversionRente);
  CalculeArreragesEtImpots(v, r, etude.contexte, CoefConversionRente, FoyerRente(etude.contexte));
  return r.TauxMarginal.Get();
}

void ParametresRente(const VarianteRenteViagere& v, const std::string& cleSimulation,
                     const std::string& cleImpression) {
  const EtudeRenteViagere* etude = EtudeRente(cleSimulation, cleImpression);
  if (etude == nullptr) return;
  AfficheAttenteProduit(v.titreParametres, "PARAMETRES DE L'ETUDE");
  const RSimRenteViagere& s = etude->charge;
  const float tauxMarginal = TauxMarginalEnTete(v, *etude);
  const std::string cle = CopyFrom(cleImpression, 1, kLongueurCleImpression);
  const std::string dossier = s.Dossier.Get();
  std::string rendement = CelluleProduit(s.TauxRendement.Get(), 5);
  if (!DrapeauProduitO(s.UnitesDeCompte.Get()))
    rendement += "," + CelluleProduit(MontantNetPrelevementsSociaux(0, s.UnitesDeCompte.Get(),
                                                                     s.TauxRendement.Get()),
                                      7);
  const struct {
    int item;
    std::string cellules;
  } lignes[] = {
      {1, TexteProduit(s.Libelle.Get())},
      {2, FormateEntier(s.Duree.Get(), 1)},
      {3, CelluleProduit(s.TauxInflation.Get(), 5)},
      {4, CelluleProduit(s.Prime.Get(), 0)},
      {5, CelluleProduit(s.Rente.Get(), 0)},
      {6, CelluleProduit(ReversionRenteViagere(s.CodeReversion.Get()) / 100.0, 5)},
      {7, CelluleProduit(s.TauxFrais.Get(), 5)},
      {8, CelluleProduit(v.primesPeriodiques ? s.TauxIndexation.Get() : 0.0f, 5)},
      {9, rendement},
      {10, CelluleProduit(v.primesPeriodiques ? s.TauxFraisPrecomptes.Get() : 0.0f, 5)},
      {11, CelluleProduit(s.TauxRevalorisation.Get(), 5)},
      {12, CelluleProduit(tauxMarginal, 5)},
      {13, CelluleProduit(s.FractionImposable.Get(), 5)},
      {14, TexteProduit(s.CadrePEP.Get())},
      {20, TexteProduit(MetEnMajuscules(s.UnitesDeCompte.Get()))},
      {21, FormateEntier(s.CodeTauxTechnique, 1)},
  };
  EcritGroupeProduit(v.codeImpression, [&] {
    for (const auto& l : lignes)
      EcritParametreProduit(cle, v.ligneParametres, l.item, dossier, l.cellules);
  });
}

void CapitalisationRente(const VarianteRenteViagere& v, const std::string& cleSimulation,
                         const std::string& cleImpression) {
  EtudeRenteViagere* etude = EtudeRente(cleSimulation, cleImpression);
  if (etude == nullptr) return;
  AfficheAttenteProduit("EVOLUTION DU COMPTE", "PHASE DE CAPITALISATION");
  RSimRenteViagere& r = etude->travail;
  if (r.ModeCalcul == 2) CalculePrimePourRenteViagere(v, r, etude->contexte, CoefConversionRente);
  const TableAnnuelleProduit t = CalculeRenteViagere(v, r, etude->contexte, CoefConversionRente);
  const std::string cle = CopyFrom(cleImpression, 1, kLongueurCleImpression);
  const int colonnes = v.primesPeriodiques ? 6 : 4;
  EcritGroupeProduit(v.codeImpression, [&] {
    EcritLignesTableProduit(cle, v.ligneCapitalisation, t, colonnes);
  });
}

void RentesRente(const VarianteRenteViagere& v, const std::string& cleSimulation,
                 const std::string& cleImpression) {
  EtudeRenteViagere* etude = EtudeRente(cleSimulation, cleImpression);
  if (etude == nullptr) return;
  AfficheAttenteProduit("EVOLUTION DU COMPTE", "EVOLUTION DES RENTES");
  EnvoieCommandeWD("OUVRE,ATTENTE3.WDW");
  AfficheChamp("MESSAGE1,1", "Veuillez patienter S.V.P.");
  AfficheChamp("MESSAGE1,2", "Calcul des arrérages et des impôts");
  const ContexteProduit& contexte = etude->contexte;
  const PhaseRentes phase = CalculeArreragesEtImpots(v, etude->travail, contexte,
                                                     CoefConversionRente, FoyerRente(contexte));
  EnvoieCommandeWD("FERME");
  if (phase.echecImpot)
    EnvoieCommandeWD(
        "ERREUR,Le calcul de l'impôt sur le revenu a échoué : le taux marginal saisi est "
        "retenu.");
  const std::string cle = CopyFrom(cleImpression, 1, kLongueurCleImpression);
  EcritGroupeProduit(v.codeImpression, [&] {
    for (size_t i = 0; i < phase.lignes.size() && i < kRenteLignesImprimees; ++i) {
      const float* c = phase.lignes[i].c;
      EcritLigneInterfa(cle, v.ligneRentes, static_cast<int>(i + 1), 0,
                        JoinCellules({CelluleProduit(c[0], 0), CelluleProduit(c[1], 2),
                                      CelluleProduit(c[5], 2), CelluleProduit(c[2], 2),
                                      CelluleProduit(c[7], 2), CelluleProduit(c[8], 2),
                                      CelluleProduit(c[3], 2), CelluleProduit(c[4], 2),
                                      CelluleProduit(c[6], 2)}));
      if (c[0] >= 99) break;
    }
  });
}

}  // namespace

std::optional<float> TauxMarginalRenteFoyer(const ContexteProduit& contexte, int annee,
                                            int16_t origine, double rente) {
  const std::string an = FormateEntier(annee, 4);
  std::vector<std::string> personnes{contexte.personne.code};
  if (contexte.couple) personnes.push_back(contexte.conjoint.code);
  ResultatImpotFoyer resultat;
  {
    // The annuity and the year's pensions exist only for this computation.
    ProjectedIncomes projection(personnes, an);
    const PersonneProduit& p = contexte.personne;
    projection.AddIncome(p.code, "40007", static_cast<float>(rente),
                         FormateEntier(p.anneeNaissance + p.ageRetraite, 4) +
                             CopyFrom(p.dateNaissance, 5, 4),
                         origine);
    resultat = ImpotFoyerCourant().CalculeDeclaration(p.code, an);
  }
  if (!resultat.calcule) return std::nullopt;
  return resultat.tauxMarginal;
}

void ImprimeEnteteRenteViagerePU(const std::string& cleSimulation, int exemplaires,
                                 const std::string& cleImpression, const DrapeauxSections& drapeaux) {
  EnteteRente(kRenteViagerePU, cleSimulation, exemplaires, cleImpression, drapeaux);
}
void ImprimeEnteteRenteViagerePP(const std::string& cleSimulation, int exemplaires,
                                 const std::string& cleImpression, const DrapeauxSections& drapeaux) {
  EnteteRente(kRenteViagerePP, cleSimulation, exemplaires, cleImpression, drapeaux);
}
void ImprimeParametresRenteViagerePU(const std::string& cleSimulation,
                                     const std::string& cleImpression) {
  ParametresRente(kRenteViagerePU, cleSimulation, cleImpression);
}
void ImprimeParametresRenteViagerePP(const std::string& cleSimulation,
                                     const std::string& cleImpression) {
  ParametresRente(kRenteViagerePP, cleSimulation, cleImpression);
}
void ImprimeEvolutionCapitalisationRenteViagerePU(const std::string& cleSimulation,
                                                  const std::string& cleImpression) {
  CapitalisationRente(kRenteViagerePU, cleSimulation, cleImpression);
}
void ImprimeEvolutionCapitalisationRenteViagerePP(const std::string& cleSimulation,
                                                  const std::string& cleImpression) {
  CapitalisationRente(kRenteViagerePP, cleSimulation, cleImpression);
}
void ImprimeEvolutionRentesRenteViagerePU(const std::string& cleSimulation,
                                          const std::string& cleImpression) {
  RentesRente(kRenteViagerePU, cleSimulation, cleImpression);
}
void ImprimeEvolutionRentesRenteViagerePP(const std::string& cleSimulation,
                                          const std::string& cleImpression) {
  RentesRente(kRenteViagerePP, cleSimulation, cleImpression);
}

}  // namespace velmora
