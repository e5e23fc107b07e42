#include "reports/current/tax_projection/tax_ceiling_report.h"

#include "document/style/editions.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "reports/common/review_variants.h"
#include "reports/common/tax_ceiling_tables.h"
#include "reports/current/wealth_review/tax_reports.h"
#include "simulations/tax_ceiling/tax_ceiling.h"

namespace velmora {

TSimPNF* SimPNFCourante = nullptr;

namespace {

const char kTitrePNF[] = "Simulation plafonnement des niches fiscales";
const char kLigneSimulationPNF[] = "IWSIMPNFID";
constexpr int kLongueurClePNF = 28;
// "SIMULPNF" and its blank sub-code, then the client code.
constexpr int kDebutClientClePNF = 17;
constexpr int kLongueurMenage = 8;
constexpr float kDebutAnneeMax = 170;


}  // namespace

bool CleSimulationDuDossier(const std::string& cle) {
  const std::string client = CopyFrom(cle, kDebutClientClePNF, kLongueurMenage);
  return client.size() == static_cast<size_t>(kLongueurMenage) &&
         client == CopyFrom(CodeDossierCourant, 1, kLongueurMenage);
}

std::unique_ptr<TSimPNF> SimulationPNFDuTravail(const std::string& cleInterfa) {
  const std::vector<LigneTravail> lignes = LignesTravail(cleInterfa, kLigneSimulationPNF);
  const std::string cle =
      CopyFrom(SupprimeBlancs(SupprimeBlancs(lignes.empty() ? std::string() : lignes.front().texte, 0), 2),
               1, kLongueurClePNF);
  // A key read from a row reaches the store only when it is one of this
  // household's simulations.
  if (!cle.empty() && !CleSimulationDuDossier(cle)) {
    SignaleAnomalieRapport("Ceiling of tax reductions: the simulation " + cle +
                           " is not one of the open dossier's; nothing printed");
    return nullptr;
  }
  auto simulation = std::make_unique<TSimPNF>("");
  simulation->Charge(cle);
  simulation->Calcule();
  return simulation;
}

std::vector<ChapitreRapport> ChapitresPNF(std::function<void()> parametres,
                                          std::function<void()> details) {
  return {{3, "Paramètres", std::move(parametres)}, {4, "Détails", std::move(details)}};
}

bool DiviseurPNF(const LayoutReport::Drapeaux& f) {
  HLitRecherche("CLIENT", "CODCLI", CodeDossierCourant);
  return f[kOptionPremierDrapeau] == "O";
}

GardeSimulationPNF::GardeSimulationPNF(TSimPNF* simulation) { SimPNFCourante = simulation; }
GardeSimulationPNF::~GardeSimulationPNF() { SimPNFCourante = nullptr; }

void Timp_pnf_V2::ImprimeChapitres(const std::string& flags) {
  const std::unique_ptr<TSimPNF> simulation = SimulationPNFDuTravail(CleInterfa);
  if (!simulation) return;
  const GardeSimulationPNF courante(simulation.get());
  const Drapeaux drapeaux = LitDrapeaux(flags);
  const GardeCodeDossier code;

  DescriptionIntercalaire d;
  d.titreRapport = "Simulation";
  d.titreChapitre = kTitrePNF;
  ExecuteChapitres(drapeaux, d,
                   ChapitresPNF([this] { ImprimeParametres(); }, [this] { ImprimeDetails(); }),
                   DiviseurPNF);
}

void Timp_pnf_V2::ImprimeParametres() { CorpsParametresPNF(*this, kPNFActuel, *SimPNFCourante); }
void Timp_pnf_V2::ImprimeDetails() { CorpsDetailsPNF(*this, kPNFActuel, *SimPNFCourante); }

void CorpsParametresPNF(LayoutReport& r, const VariantePNF& v, const TSimPNF& sim) {
  Tsimpression s(&r);
  OuvertureChapitre o{std::string(kTitrePNF) + ";Paramètres", "Paramètres"};
  o.style = "TEXTE2";
  o.lignesVides = 2;
  o.placeSignet = PlaceSignet::ApresLimite;
  r.OuvreChapitre(s, o);
  DefinitModelesPNF(s, v);
  s.AppliqueStyle("TITRE GRAPHE");
  s.EcritTexte("Paramètres de la simulation", 0, "", 0);
  r.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");

  s.NouveauTableau();
  s.Placement = 1;
  const std::string colonnes = "/40,10,110/g,c,g";
  AjouteRangee(s, "TB" + colonnes, {" "});
  AjouteRangee(s, "LB" + colonnes, {"Libellé de la simulation", ":", sim.Simulation.Nom.Get()});
  AjouteRangee(s, "LB" + colonnes, {"Année fiscale", ":", std::to_string(sim.Annee(0))});
  AjouteRangee(s, "LB" + colonnes,
               {"Revenu Net Imposable", ":", MontantPNF(sim.Simulation.RNGI.Get())});
  AjouteRangee(s, "FB" + colonnes, {" "});

  for (int i = 0; i < 4; ++i) r.NouvelleLigne();
  s.Placement = 3;
  s.AppliqueStyle("TITRE GRAPHE");
  s.EcritTexte("Total des réductions déclarées", 0, "", 0);
  r.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  ImprimeTableauReductionsPNF(s, v, sim, TotalPNF::Declarees);

  auto sautSiBesoin = [&] {
    if (!r.SautAvecTitreSiBesoin(s, 240)) return;
    s.AppliqueStyle("TEXTE2");
    r.NouvelleLigne();
    r.NouvelleLigne();
  };
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < 4; ++i) r.NouvelleLigne();
  sautSiBesoin();
  s.EcritTexte("", 0, "", 0);
  s.AppliqueStyle("TITRE GRAPHE");
  s.EcritTexte("Total des réductions retenues", 0, "", 0);
  r.NouvelleLigne();
  ImprimeTableauReductionsPNF(s, v, sim, TotalPNF::Retenues);

  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < 3; ++i) r.NouvelleLigne();
  s.EcritTexte("Les libellés hors OM signifient hors investissements OM et SOFICA.", 0, "", 0);
  r.NouvelleLigne();
  s.EcritTexte("Les libellés \"OM\" signifient investissements ultramarins (Outre Mer) ou SOFICA.",
               0, "", 0);
  const float horsOM = sim.PlafondMinimum(kPlafondHorsOM), om = sim.PlafondMinimum(kPlafondOM);
  // The closing lines go under the tables, never into the footer.
  if (horsOM + om > 0 || sim.ReductionsNonRetenues() > 0) sautSiBesoin();
  if (horsOM + om > 0) {
    s.AppliqueStyle("TEXTE6");
    r.NouvelleLigne();
    r.NouvelleLigne();
    s.EcritTexte("Le montant de réduction disponible pour un futur investissement est :", 0, "", 0);
    r.NouvelleLigne();
    s.EcritTexte("       - " + MontantPNF(horsOM) + " pour une réduction hors OM.", 0, "", 0);
    r.NouvelleLigne();
    s.EcritTexte("       - " + MontantPNF(om) + " pour une réduction OM.", 0, "", 0);
  }
  const float nonRetenues = sim.ReductionsNonRetenues();
  if (nonRetenues > 0) {
    s.AppliqueStyle("TEXTE6");
    r.NouvelleLigne();
    r.NouvelleLigne();
    s.EcritTexte("Le montant des réductions est plafonné. La restitution est de : " +
                     MontantPNF(nonRetenues) + ".",
                 0, "", 0);
  }
  // Nothing follows on this page: the next chapter opens its own, and a
  // break here would leave a page of only the repeated title.
  r.NouvellePageRequise = true;
}

void CorpsDetailsPNF(LayoutReport& r, const VariantePNF& v, const TSimPNF& sim) {
  Tsimpression s(&r);
  OuvertureChapitre o{std::string(kTitrePNF) + ";Détails", "Détails", 3};
  o.style = "TEXTE2";
  o.placeSignet = PlaceSignet::ApresLimite;
  r.OuvreChapitre(s, o);
  DefinitModelesPNF(s, v);
  s.AppliqueStyle("TITRE GRAPHE");
  s.EcritTexte("Détails de la simulation du plafonnement des niches fiscales", 0, "", 0);
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < 3; ++i) r.NouvelleLigne();
  for (int i = 0; i <= sim.NbAnnees; ++i) {
    // A year's title goes with its table (about 70 mm with the lines above
    // it): lower on the page, the year starts the next one.
    if (i > 0 && r.SautAvecTitreSiBesoin(s, kDebutAnneeMax)) {
      s.AppliqueStyle("TEXTE2");
      r.NouvelleLigne();
      r.NouvelleLigne();
    }
    s.AppliqueStyle("TEXTE2");
    for (int k = 0; k < 3; ++k) r.NouvelleLigne();
    s.AppliqueStyle("TITRE GRAPHE");
    s.EcritTexte("Année " + std::to_string(TDetailCalcul(&sim, i).Ligne->Annee), 0, "", 0);
    s.AppliqueStyle("TEXTE2");
    ImprimeDetailAnneePNF(s, v, sim, i);
    r.NouvelleLigne();
    r.NouvelleLigne();
  }
  s.EcritTexte("", 0, "", 0);
  s.AppliqueStyle("TEXTE2");
  r.NouvelleLigne();
  r.FermeChapitre();
}

}  // namespace velmora
