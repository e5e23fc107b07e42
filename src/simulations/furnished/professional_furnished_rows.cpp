#include "simulations/furnished/professional_furnished_rows.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "foundation/database/catalogue.h"
#include "foundation/database/items/revenus.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/work_areas.h"
#include "foundation/host/host_bridge.h"
#include "foundation/print_jobs/rows/professional_furnished_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/furnished/furnished_life_insurance.h"
#include "simulations/furnished/professional_furnished_store.h"
#include "simulations/furnished/professional_furnished_results.h"
#include "simulations/products/product_frame.h"
#include "simulations/realestate/rental_rows_support.h"

namespace velmora {

RSimLMP SimLMP;
RSimLMPEmprunt TabEmpruntsLMP[kEmpruntsLMP];

namespace {

constexpr char kChapitresLMP[] = "OOOOOOOO";
constexpr char kAttenteLMP[] = "IMPRESSION SIMULATION";

std::string CleLMP28(const std::string& cle) { return AjusteLongueur(cle, kLongueurCleSimulation); }

// The household's income from work its records hold: salaries, business,
// farm and non-commercial profits and managers' pay, the rows sold in a
// simulation left out.
double RevenusActiviteFoyerLMP(const std::string& dossier) {
  namespace r = items::revenus;
  const std::string foyer = CopyFrom(dossier, 1, 8);
  double total = 0;
  HLitRecherche(r::kFichier, "CODCLEF", foyer);
  while (!HEnDehors() && CopyFrom(TexteItemHF(r::kFichier, r::CodeClient.numero), 1, 8) == foyer) {
    const std::string rubrique = TexteItemHF(r::kFichier, r::Rubrique.numero);
    const bool activite = rubrique == "40001" || rubrique == "40014" || rubrique == "40015" ||
                          rubrique == "40016" || rubrique == "40017";
    if (activite && TexteItemHF(r::kFichier, r::Origine.numero) != "V") total += ReelItemHF(r::kFichier, r::Montant.numero);
    HLitSuivant(r::kFichier, "CODCLEF");
  }
  return total;
}

void LitExactLMP(const std::string& cle, void* destination, size_t taille) {
  HRaz("PRODUITS");
  if (LitEnregistrementExact("PRODUITS", "CLEFPROD", cle))
    std::memcpy(destination, &RProduits, taille);
  else
    std::memset(destination, 0, taille);
}

std::string EntierLMP(int n) { return FormateEntier(n, 1); }
std::string DecimalesLMP(double x, int d) { return FormateReel(1, d, x); }

// Whether one of the 35 stored years of the arrays rounds to a non-zero
// whole number.
bool AnneesNonNullesLMP(std::initializer_list<const AnneesLMP*> colonnes) {
  for (const AnneesLMP* c : colonnes)
    for (const ReelSimple& v : *c)
      if (std::nearbyint(v.Get()) != 0) return true;
  return false;
}

std::string LibelleEmpruntLMP(const std::string& type) {
  if (type == "2") return "emprunt amortissable";
  if (type == "3") return "emprunt in fine";
  if (type == "4") return "emprunt personnalisé";
  return "non désigné";
}

std::string LibelleContratLMP(const std::string& type) {
  if (type == "1") return "versement unique";
  if (type == "2") return "versements successifs";
  if (type == "3") return "versements combinés";
  return " ";
}

bool EmpruntImprimeLMP(const RSimLMPEmprunt& p) {
  const std::string t = p.TypeEmprunt.Get();
  return t == "2" || t == "3" || t == "4";
}

void EcritEmpruntsLMP(const LignesEtude& l) {
  bool aucun = true;
  for (const RSimLMPEmprunt& p : TabEmpruntsLMP) aucun = aucun && p.TypeEmprunt.Get() == "1";
  if (aucun) return;
  for (int n = 1; n <= kEmpruntsLMP; ++n) {
    const RSimLMPEmprunt& p = TabEmpruntsLMP[n - 1];
    if (!EmpruntImprimeLMP(p)) continue;
    l.Ligne(kLigneEmpruntLMP, n, 0,
            LibelleEmpruntLMP(p.TypeEmprunt.Get()) + "," + TexteCelluleInterfa(p.DateEmprunt.Get()) + "," +
                Entiere(p.Montant.Get()) + "," + EntierLMP(p.NombreEcheances.Get()) + "," +
                DecimalesLMP(p.Taux.Get(), -3) + "," + LibelleContratLMP(p.TypeContrat.Get()) + "," +
                DecimalesLMP(p.FraisContrat.Get(), -2) + "," + DecimalesLMP(p.RendementContrat.Get(), -2) + "," +
                Cellules({p.PrimeUnique.Get(), p.PrimePeriodique.Get(),
                          static_cast<double>(p.DernierEntier.Get())}));
  }
}

// Tells the user, once each, what the computation had to take for granted.
void SignaleMessagesLMP(const CalculLMP& c) {
  for (const std::string& m : c.Messages) EnvoieCommandeWD("Info," + m);
}

}  // namespace

void ReinitialiseSimLMP() {
  std::memset(&SimLMP, 0, sizeof SimLMP);
  std::memset(TabEmpruntsLMP, 0, sizeof TabEmpruntsLMP);
}

std::string CleEmpruntSimLMP(const std::string& cleSimulation, int emprunt) {
  const std::string cle = CleLMP28(cleSimulation);
  return CopyFrom(cle, 1, 6) + FormateEntier(emprunt, 2) + CopyFrom(cle, 9);
}

void LitSimLMP(const std::string& cleSimulation) {
  const std::string cle = CleLMP28(cleSimulation);
  LitExactLMP(cle, &SimLMP, sizeof SimLMP);
  for (int n = 1; n <= kEmpruntsLMP; ++n)
    LitExactLMP(CleEmpruntSimLMP(cle, n), &TabEmpruntsLMP[n - 1], sizeof TabEmpruntsLMP[n - 1]);
}

std::string LibelleTypeEtudeLMP(const std::string& lettre) {
  if (lettre == "A") return "A - Loueur Meublé Professionnel";
  if (lettre == "B") return "B - Loueur Meublé Non Professionnel";
  return "0 - Non désigné";
}

void PrepareImpSimLMP(const std::string& cleSimulation, const std::string& cleTravail,
                      const std::function<void(int)>& jauge) {
  const auto avance = [&jauge](int p) {
    if (jauge) jauge(p);
  };
  ReinitialiseSimLMP();
  SupprimeLignesInterfa(cleTravail);
  avance(25);
  const std::string cle = CleLMP28(cleSimulation);
  if (!EtudeStockee(cle)) {
    EnvoieCommandeWD("ERREUR,La simulation " + TexteSurPourCommande(TexteCelluleInterfa(cle)) +
                     " est introuvable.");
    return;
  }
  EcritEnteteImpSimLMP(cle, 1, cleTravail, kChapitresLMP);
  avance(50);
  EcritParametresSimLMP(cle, cleTravail);
  avance(75);
  EcritFiscaliteSimLMP(cle, cleTravail);
  avance(90);
}

void EcritEnteteImpSimLMP(const std::string& cleSimulation, int exemplaires, const std::string& cleTravail,
                          const std::string& options) {
  const std::string cle = CleLMP28(cleSimulation);
  if (!EtudeStockee(cle)) return;
  EcritEnteteProduit(cleTravail, kCodeImpressionLMP, exemplaires, options, DossierCleSimulation(cle));
}

void EcritParametresSimLMP(const std::string& cleSimulation, const std::string& cleTravail) {
  const std::string cle = CleLMP28(cleSimulation);
  if (!EtudeStockee(cle)) return;
  LitSimLMP(cle);
  AfficheAttenteProduit(kAttenteLMP, "PARAMETRES DE L'ETUDE");
  const RSimLMP& e = SimLMP;
  const LignesEtude l(cleTravail, e.Dossier.Get());
  const int d = DureeEtudeLMP(e);
  const std::string lettre = e.TypeEtude.Get();
  l.Ligne(kLigneParametresLMP, 1, 0, TexteCelluleInterfa(e.Libelle.Get()));
  l.Ligne(kLigneParametresLMP, 2, 0, TexteCelluleInterfa(lettre) + "," + LibelleTypeEtudeLMP(lettre));
  l.Ligne(kLigneParametresLMP, 4, 0, TexteCelluleInterfa(e.ModeFiscalite.Get()));
  l.Ligne(kLigneParametresLMP, 5, 0, EntierLMP(e.Duree.Get()));
  l.Ligne(kLigneParametresLMP, 6, 0, TexteCelluleInterfa(e.DateAcquisition.Get()));
  l.Ligne(kLigneParametresLMP, 7, 0, TexteCelluleInterfa(e.DateAchevement.Get()));
  l.Ligne(kLigneParametresLMP, 8, 0, DecimalesLMP(e.EvolutionBien.Get() / 100.0, 4));
  l.Ligne(kLigneParametresLMP, 9, 0, DecimalesLMP(e.EvolutionRevenus.Get() / 100.0, 4));
  l.Ligne(kLigneParametresLMP, 10, 0, Entiere(e.ValeurImmeuble.Get()) + "," + EntierLMP(e.DureeAmortImmeuble.Get()));
  l.Ligne(kLigneParametresLMP, 11, 0, Entiere(e.FraisAcquisition.Get()) + "," + EntierLMP(e.DureeAmortFrais.Get()));
  l.Ligne(kLigneParametresLMP, 12, 0, Entiere(e.ValeurMobilier.Get()) + "," + EntierLMP(e.DureeAmortMobilier.Get()));
  l.Ligne(kLigneParametresLMP, 13, 0, Entiere(e.ValeurFinale.Get()));
  l.Ligne(kLigneParametresLMP, 14, 0, Entiere(e.ValeurTerrain.Get()));
  l.Ligne(kLigneParametresLMP, 15, 0, Entiere(e.MontantTVA.Get()));

  double recettes = 0;
  for (int y = 1; y <= d + 1; ++y) recettes = std::max(recettes, ValeurAnneeLMP(e.Revenus, y));
  const std::string conditions =
      PhraseConditionsLMP(CopyFrom(lettre, 1, 1), ConvertitEnEntier(CopyFrom(e.DateAcquisition.Get(), 1, 4)),
                          recettes, RevenusActiviteFoyerLMP(e.Dossier.Get()));
  if (!conditions.empty()) l.Ligne(kLigneConditionsLMP, 1, 0, TexteCelluleInterfa(conditions));
  if (AnneesNonNullesLMP({&e.Revenus, &e.Charges}))
    for (int y = 1; y <= d + 1; ++y)
      l.Ligne(kLigneFluxLMP, y, 0, Cellules({ValeurAnneeLMP(e.Revenus, y), ValeurAnneeLMP(e.Charges, y)}));
  if (AnneesNonNullesLMP({&e.RevenuNetImposable, &e.ImpotSimple, &e.ImpotForfaitaire, &e.Reductions,
                       &e.CreditsImpot, &e.ImpotNet, &e.PrelevementsSociaux, &e.TotalImpots}))
    for (int y = 1; y <= d + 1; ++y)
      l.Ligne(kLigneFiscaliteLMP, y, 0,
              DecimalesLMP(ValeurAnneeLMP(e.NombreParts, y), 2) + "," +
                  Cellules({ValeurAnneeLMP(e.RevenuNetImposable, y), ValeurAnneeLMP(e.ImpotSimple, y),
                            ValeurAnneeLMP(e.ImpotForfaitaire, y), ValeurAnneeLMP(e.Reductions, y),
                            ValeurAnneeLMP(e.CreditsImpot, y), ValeurAnneeLMP(e.ImpotNet, y),
                            ValeurAnneeLMP(e.PrelevementsSociaux, y), ValeurAnneeLMP(e.TotalImpots, y)}));
  EcritEmpruntsLMP(l);
}

void EcritFiscaliteSimLMP(const std::string& cleSimulation, const std::string& cleTravail) {
  const std::string cle = CleLMP28(cleSimulation);
  if (!EtudeStockee(cle)) return;
  LitSimLMP(cle);
  const RSimLMP& e = SimLMP;
  CalculLMP c(e);
  // Each pass reads the income-tax scales as they are stored now.
  RazZoneCalcul();
  CalculeFiscaliteAnnuelleLMP(c, e, 0);
  CalculeFluxAnnuelsLMP(c, e, TabEmpruntsLMP);
  RazZoneCalcul();
  CalculeFiscaliteAnnuelleLMP(c, e, 1);
  CalculeRendementLMP(c, e, TabEmpruntsLMP);
  SignaleMessagesLMP(c);
  EtablitBilanLMP(cleTravail, c, e, TabEmpruntsLMP);
  AfficheAttenteProduit(kAttenteLMP, "EVOLUTION DE LA FISCALITE");

  const LignesEtude l(cleTravail, e.Dossier.Get());
  for (int u = 1; u <= c.Duree + 1; ++u) {
    const auto& f = c.FluxFonciers[static_cast<size_t>(u)];
    l.Ligne(kLigneResultatMeubleLMP, u, 0, Cellules({f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]}));
  }
  for (int u = 1; u <= c.Duree + 1; ++u) {
    const auto& t = c.ImpotsAnnuels[static_cast<size_t>(u)];
    l.Ligne(kLigneImpotLMP, u, 0,
            DecimalesLMP(t[1], 2) + "," + Entiere(t[2]) + "," + DecimalesLMP(t[3], 2) + "," +
                Cellules({t[4], t[5], t[6], t[7]}) + "," + DecimalesLMP(t[8], 2) + "," +
                Cellules({t[9], t[10], t[11], t[12]}));
  }
  for (int u = 1; u <= c.Lignes(); ++u) {
    const auto& t = c.Tresorerie[static_cast<size_t>(u)];
    // In cents: the table's totals add the exact amounts, as the study's
    // cost does.
    l.Ligne(kLigneTresorerieLMP, u, 0, CellulesCentimes({t[1], t[2], t[3], t[4], t[5], t[6]}));
  }
  // The same net cash flows put into and taken out of the study's
  // comparison contract.
  std::vector<double> fluxNets(static_cast<size_t>(c.Lignes()) + 1, 0.0);
  for (int u = 1; u <= c.Lignes(); ++u) fluxNets[static_cast<size_t>(u)] = c.Tresorerie[static_cast<size_t>(u)][6];
  EcritComparaisonAssuranceVie(cleTravail,
                               {e.Dossier.Get(), e.Libelle.Get(), e.AssuranceVieUnitesCompte.Get(),
                                e.AssuranceVieTauxFrais.Get(), e.AssuranceVieRendement.Get()},
                               fluxNets);
}

}  // namespace velmora
