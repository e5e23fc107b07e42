#include "simulations/furnished/censi_bouvard_rows.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_fields.h"
#include "foundation/print_jobs/rows/censi_bouvard_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/furnished/censi_bouvard_flows.h"
#include "simulations/furnished/furnished_cash_flow.h"
#include "simulations/furnished/censi_bouvard_results.h"
#include "simulations/furnished/censi_bouvard_taxation.h"
#include "simulations/furnished/furnished_life_insurance.h"
#include "simulations/furnished/furnished_loans.h"
#include "simulations/furnished/furnished_store.h"
#include "simulations/products/product_frame.h"

namespace velmora {

bool SimNLMPChargee = false;

namespace {

constexpr int kLongueurCleNLMP = 28;
constexpr const char kDrapeauxNLMP[] = "OOOOOOOOOOO";

RSimNLMP CopieSimCB;
REmpruntSim CopieEmpruntsCB[kEmpruntsNBIC];

std::string Cle28NLMP(const std::string& cle) { return AjusteLongueur(cle, kLongueurCleNLMP); }

bool EtudeStockeeNLMP(const std::string& cleSimulation) {
  return LitEnregistrementExact("PRODUITS", "CLEFPROD", Cle28NLMP(cleSimulation));
}

// Cells of the rows (decimal point, no grouping).
std::string EntierNLMP(double x) { return FormateReel(1, 0, x); }
std::string DecimalesNLMP(double x, int d) { return FormateReel(1, d, x); }
std::string CadreNLMP(double x) { return FormateReel(-9, 0, x); }

// The study kinds of the furnished-rental studies by their letter.
std::string LibelleTypeEtudeNLMP(const std::string& lettre) {
  if (lettre == "0") return "0 - Non désigné";
  if (lettre == "A") return "A - Loueur Meublé Professionnel";
  if (lettre == "B") return "B - Loueur Meublé Non Professionnel";
  return "";
}

std::string LibelleEmpruntNLMP(const std::string& genre) {
  if (genre == "2") return "emprunt amortissable";
  if (genre == "3") return "emprunt in fine";
  if (genre == "4") return "emprunt personnalisé";
  return "non désigné";
}

std::string LibelleContratNLMP(const std::string& primes) {
  if (primes == "1") return "versement unique";
  if (primes == "2") return "versements successifs";
  if (primes == "3") return "versements combinés";
  return " ";
}

class LignesNLMP {
 public:
  LignesNLMP(const std::string& cleTravail, const RSimNLMP& e)
      : cle_(cleTravail), dossier_(e.Dossier.Get()) {}
  void Ecrit(const char* code, int n1, int n2, const std::vector<std::string>& cellules) const {
    std::string texte = dossier_;
    for (const std::string& c : cellules) texte += "," + c;
    EcritLigneInterfa(cle_, code, n1, n2, texte);
  }

 private:
  std::string cle_;
  std::string dossier_;
};

bool UneAnneeNonNulle(std::initializer_list<const AnneesNBIC*> series) {
  for (const AnneesNBIC* s : series)
    for (const ReelSimple& v : *s)
      if (std::nearbyint(v.Get()) != 0) return true;
  return false;
}

void EcritParametresEtudeNLMP(const LignesNLMP& l, const RSimNLMP& e) {
  const std::string tva = CopyFrom(e.RecuperationTVA.Get(), 1, 1);
  const bool censi = e.ReductionLMNP.Get() == "O";
  std::string libelle = LibelleTypeEtudeNLMP(e.TypeEtude.Get());
  if (tva == "O")
    libelle += censi ? ", (dispositif Bouvard/Censi) avec récupération de TVA"
                     : ",avec récupération de TVA";
  else if (censi)
    libelle += ", (dispositif Bouvard/Censi)";
  const double terrain = e.ValeurTerrain.Get(), immeuble = e.ValeurImmeuble.Get();
  const double mobilier = e.ValeurMobilier.Get(), frais = e.FraisAcquisition.Get();
  const int d1 = e.DureeAmortImmeuble.Get(), d2 = e.DureeAmortMobilier.Get();
  const int d3 = e.DureeAmortFrais.Get();
  const std::vector<std::pair<int, std::vector<std::string>>> lignes = {
      {1, {TexteCelluleInterfa(e.Libelle.Get())}},
      {2, {e.TypeEtude.Get(), libelle}},
      {3, {e.RecuperationTVA.Get()}},
      {4, {e.ModeFiscalite.Get()}},
      {5, {FormateEntier(e.Duree.Get(), 1)}},
      {6, {e.DateAcquisition.Get()}},
      {7, {e.DateAchevement.Get()}},
      {8, {DecimalesNLMP(e.EvolutionBien.Get() / 100.0, 4)}},
      {9, {DecimalesNLMP(e.EvolutionRevenus.Get() / 100.0, 4)}},
      {10, {EntierNLMP(immeuble), FormateEntier(d1, 1)}},
      {11, {EntierNLMP(mobilier), FormateEntier(d2, 1)}},
      {12, {EntierNLMP(frais), FormateEntier(d3, 1)}},
      {13, {EntierNLMP(e.ValeurFinale.Get())}},
      {14, {EntierNLMP(terrain)}},
      {15, {EntierNLMP(e.MontantTVA.Get())}},
      {16, {tva == "N" ? "TTC" : "HT"}},
      {21, {EntierNLMP(terrain)}},
      {22, {EntierNLMP(immeuble), EntierNLMP(d1)}},
      {23, {EntierNLMP(mobilier), EntierNLMP(d2)}},
      {24, {EntierNLMP(frais), EntierNLMP(d3)}},
      {25, {EntierNLMP(terrain + immeuble + mobilier + frais)}},
      {26, {EntierNLMP(e.ValeurFinale.Get())}},
      {27, {EntierNLMP(e.MontantTVA.Get())}},
      {28, {e.DateTVA.Get()}},
  };
  for (const auto& [numero, cellules] : lignes) l.Ecrit(kLigneParametresCB, numero, 0, cellules);
}

void EcritEmpruntsNLMP(const LignesNLMP& l, TravailNLMP& t) {
  bool aucun = true;
  for (const REmpruntSim& p : TabEmpruntsSim)
    if (p.TypeEmprunt.Get() != "1") aucun = false;
  if (aucun) return;
  for (int s = 1; s <= kEmpruntsNBIC; ++s) {
    REmpruntSim& p = TabEmpruntsSim[s - 1];
    const std::string genre = p.TypeEmprunt.Get();
    if (genre != "2" && genre != "3" && genre != "4") continue;
    if (genre != "3") {
      p.PrimeUnique.Set(0);
      p.PrimePeriodique.Set(0);
    }
    l.Ecrit(kLigneEmpruntCB, s, 0,
            {LibelleEmpruntNLMP(genre), p.DateEmprunt.Get(), EntierNLMP(p.Montant.Get()),
             FormateEntier(p.NombreEcheances.Get(), 1), DecimalesNLMP(p.Taux.Get(), -3),
             LibelleContratNLMP(p.TypePrime.Get()), DecimalesNLMP(p.FraisVersement.Get(), -2),
             DecimalesNLMP(p.RendementNet.Get(), -2), EntierNLMP(p.PrimeUnique.Get()),
             EntierNLMP(p.PrimePeriodique.Get()), EntierNLMP(p.MoisDiffere.Get()),
             EntierNLMP(p.MoisFranchise.Get()), p.Combinaison.Get(), p.UnitesCompte.Get(),
             p.TypePrime.Get()});
    for (int j = 1; j <= kDeblocagesNBIC; ++j) {
      const std::string date = p.DatesDeblocage[j - 1].Get();
      if (SupprimeEspaces(date).empty()) continue;
      l.Ecrit(kLigneDeblocageCB, s, j, {date, EntierNLMP(p.TauxDeblocage[j - 1].Get())});
    }
    const int mois = std::min(p.NombreEcheances.Get() + p.MoisDiffere.Get() + p.MoisFranchise.Get(),
                              kMoisEcheancierNBIC);
    const REcheancierNLMP& ech = t.Echeanciers[s - 1];
    const RCompteAdossement& c = t.Comptes[s - 1];
    double interets = 0, capital = 0, versements = 0;
    int k = 0;
    for (int m = 1; m <= mois; ++m) {
      const std::string libelle = ech.Mois[m - 1].Get();
      if (CopyFrom(libelle, 5, 2) == "01") interets = capital = versements = 0;
      interets += ech.InteretsAssurance[m - 1].Get();
      capital += ech.Capital[m - 1].Get();
      versements += c.Versements[m - 1].Get();
      if (CopyFrom(libelle, 5, 2) != "12" && m != mois) continue;
      l.Ecrit(kLigneEmpruntCB, s, ++k,
              {CopyFrom(libelle, 1, 4), EntierNLMP(interets), EntierNLMP(capital),
               EntierNLMP(ech.CapitalRestant[m - 1].Get()), EntierNLMP(versements),
               EntierNLMP(c.Valeur[m - 1].Get()), EntierNLMP(c.ValeurNette[m - 1].Get())});
      interets = capital = versements = 0;
    }
  }
}

void AfficheAttenteNLMP(const char* section) {
  AfficheChamp("MESSAGE1_1", "PATIENTEZ S.V.P.");
  AfficheChamp("MESSAGE1_2", "IMPRESSION SIMULATION");
  AfficheChamp("MESSAGE1_3", section);
}

// The four furnished-rental series start empty: each run of the flows adds
// the investment alone.
void EffaceActiviteNLMP(TravailNLMP& t) {
  for (ActiviteBICNBIC& a : t.Calcul.Flux.Activite) a = ActiviteBICNBIC{};
}

// Both taxation passes around the flows, then the cash and its rate.
void CalculeEtudeNLMP(TravailNLMP& t) {
  CalculNLMP& c = t.Calcul;
  CalculeFiscaliteAnnuelleNLMP(c, SimNLMP, 0);
  t.RecalculSans = false;
  const REcheancierMensuel* vues[kEmpruntsNBIC] = {&t.Vues[0], &t.Vues[1], &t.Vues[2]};
  CalculeFluxAnnuelsNLMP(c, SimNLMP, TabEmpruntsSim, vues);
  CalculeFiscaliteAnnuelleNLMP(c, SimNLMP, 1);
  t.RecalculAvec = false;
  CalculeRendementNLMP(c, SimNLMP, t.Prets());
}

}  // namespace

// ---- Loans -------------------------------------------------------------------

void ConvertitEcheancierNLMP(const REmpruntSim& emprunt, const REcheancierMensuel& m,
                             REcheancierNLMP& n) {
  std::memset(&n, 0, sizeof n);
  const int avant = std::max(0, emprunt.MoisDiffere.Get() + emprunt.MoisFranchise.Get());
  double restant = 0;
  for (int i = 0; i < kMoisEcheancierNBIC; ++i) {
    n.Mois[i] = m.Mois[i];
    if (i < avant) {
      n.InteretsAssurance[i] = m.Interets[i];
      n.CapitalRestant[i] = m.CapitalRestant[i];
      continue;
    }
    // The repayment starts from what the release period left owing.
    if (i == avant)
      restant = static_cast<double>(m.CapitalRestant[i].Get()) + m.Capital[i].Get();
    const double assurance = m.Assurance[i].Get();
    const double capital = static_cast<double>(m.Capital[i].Get()) - assurance;
    restant -= capital;
    n.InteretsAssurance[i].Set(static_cast<float>(m.Interets[i].Get() + assurance));
    n.Capital[i].Set(static_cast<float>(capital));
    n.CapitalRestant[i].Set(m.Mois[i].Get().empty() ? 0.0f : static_cast<float>(restant));
  }
}

void VueEcheancierNLMP(const REcheancierNLMP& n, REcheancierMensuel& v) {
  std::memset(&v, 0, sizeof v);
  for (int i = 0; i < kMoisEcheancierNBIC; ++i) {
    v.Interets[i] = n.InteretsAssurance[i];
    v.Capital[i] = n.Capital[i];
    v.CapitalRestant[i] = n.CapitalRestant[i];
    v.Mois[i] = n.Mois[i];
  }
}

namespace {

using AdossementNBIC = void (*)(REmpruntSim&, const REcheancierMensuel&, RCompteAdossement&);

// The module's backing routine on this study's outstanding capital.
void AdosseNLMP(AdossementNBIC adosse, REmpruntSim& emprunt, const REcheancierNLMP& echeancier,
                RCompteAdossement& compte) {
  auto vue = std::make_unique<REcheancierMensuel>();
  VueEcheancierNLMP(echeancier, *vue);
  adosse(emprunt, *vue, compte);
}

}  // namespace

void CalculeAdossementPrimeUniqueNLMP(REmpruntSim& emprunt, const REcheancierNLMP& echeancier,
                                      RCompteAdossement& compte) {
  AdosseNLMP(CalculeAdossementPrimeUnique, emprunt, echeancier, compte);
}

void CalculeAdossementPrimesPeriodiquesNLMP(REmpruntSim& emprunt,
                                            const REcheancierNLMP& echeancier,
                                            RCompteAdossement& compte) {
  AdosseNLMP(CalculeAdossementPrimesPeriodiques, emprunt, echeancier, compte);
}

void CalculeAdossementVersementsLibresNLMP(REmpruntSim& emprunt,
                                           const REcheancierNLMP& echeancier,
                                           RCompteAdossement& compte) {
  AdosseNLMP(CalculeAdossementVersementsLibres, emprunt, echeancier, compte);
}

void CalculeEcheancierEmpruntNLMP(REmpruntSim& emprunt, REcheancierNLMP& echeancier,
                                  RCompteAdossement& compte) {
  auto mensuel = std::make_unique<REcheancierMensuel>();
  CalculeEcheancierEmpruntSim(emprunt, *mensuel, compte);
  std::memset(&compte, 0, sizeof compte);
  const std::string genre = emprunt.TypeEmprunt.Get();
  if (genre != "2" && genre != "3") {
    std::memset(&echeancier, 0, sizeof echeancier);
    return;
  }
  ConvertitEcheancierNLMP(emprunt, *mensuel, echeancier);
  if (genre != "3") return;
  const std::string primes = emprunt.TypePrime.Get();
  if (primes == "1") CalculeAdossementPrimeUniqueNLMP(emprunt, echeancier, compte);
  if (primes == "2") CalculeAdossementPrimesPeriodiquesNLMP(emprunt, echeancier, compte);
  if (primes == "3") CalculeAdossementVersementsLibresNLMP(emprunt, echeancier, compte);
}

// ---- The study in memory -----------------------------------------------------

void ReinitialiseSimNLMP() {
  SimNLMPChargee = false;
  std::memset(&CopieSimCB, 0, sizeof CopieSimCB);
  std::memset(CopieEmpruntsCB, 0, sizeof CopieEmpruntsCB);
}

void LitSimNLMP(const std::string& cleSimulation) {
  if (SimNLMPChargee) return;
  const bool chargee = SimNBICChargee;
  const RSimNLMP copie = CopieSimNLMP;
  REmpruntSim copies[kEmpruntsNBIC];
  std::memcpy(copies, CopieEmpruntsSim, sizeof copies);
  SimNBICChargee = false;
  LitSimNBIC(cleSimulation);
  CopieSimCB = SimNLMP;
  std::memcpy(CopieEmpruntsCB, TabEmpruntsSim, sizeof CopieEmpruntsCB);
  SimNBICChargee = chargee;
  CopieSimNLMP = copie;
  std::memcpy(CopieEmpruntsSim, copies, sizeof copies);
  SimNLMPChargee = true;
}

EmpruntsCalculNBIC TravailNLMP::Prets() const {
  EmpruntsCalculNBIC p;
  p.Emprunts = TabEmpruntsSim;
  for (int j = 0; j < kEmpruntsNBIC; ++j) {
    p.Echeanciers[j] = &Vues[j];
    p.Comptes[j] = &Comptes[j];
  }
  return p;
}

// ---- The producer ------------------------------------------------------------

void EcritEnteteImpSimNLMP(const std::string& cleSimulation, int exemplaires,
                           const std::string& cleTravail, const std::string& options) {
  if (exemplaires <= 0 || !EtudeStockeeNLMP(cleSimulation)) return;
  EcritEnteteProduit(cleTravail, kCodeImpressionCB, exemplaires, options,
                     DossierCleSimulation(Cle28NLMP(cleSimulation)));
}

void EcritParametresSimNLMP(TravailNLMP& t, const std::string& cleSimulation,
                            const std::string& cleTravail) {
  if (!EtudeStockeeNLMP(cleSimulation)) return;
  LitSimNLMP(cleSimulation);
  RSimNLMP& e = SimNLMP;
  t.RecalculSans = t.RecalculAvec = true;
  EffaceActiviteNLMP(t);
  for (CasesFoncieresNLMP& c : t.Calcul.CasesFoncieres) c = CasesFoncieresNLMP{};
  for (int s = 0; s < kEmpruntsNBIC; ++s) {
    CalculeEcheancierEmpruntNLMP(TabEmpruntsSim[s], t.Echeanciers[s], t.Comptes[s]);
    VueEcheancierNLMP(t.Echeanciers[s], t.Vues[s]);
  }
  AfficheAttenteNLMP("PARAMETRES DE L'ETUDE");

  const LignesNLMP l(cleTravail, e);
  EcritParametresEtudeNLMP(l, e);
  const int duree = t.Calcul.Duree();
  if (UneAnneeNonNulle({&e.Revenus, &e.Charges, &e.ChargesNonDeductibles}))
    for (int y = 1; y <= duree + 1; ++y)
      l.Ecrit(kLigneFluxCB, y, 0,
              {EntierNLMP(ValeurAnneeNBIC(e.Revenus, y)), EntierNLMP(ValeurAnneeNBIC(e.Charges, y)),
               EntierNLMP(ValeurAnneeNBIC(e.ChargesNonDeductibles, y))});

  CalculeImpotSansInvestissementNLMP(t.Calcul, e);
  if (UneAnneeNonNulle({&e.RevenuNetImposable, &e.ImpotBrut, &e.ImpotForfaitaire, &e.Reductions,
                        &e.CreditsImpot, &e.ImpotNet, &e.PrelevementsSociaux, &e.TotalImpots}))
    for (int y = 1; y <= duree + 1; ++y)
      l.Ecrit(kLigneFiscaliteCB, y, 0,
              {DecimalesNLMP(ValeurAnneeNBIC(e.NombreParts, y), 2),
               EntierNLMP(ValeurAnneeNBIC(e.RevenuNetImposable, y)),
               EntierNLMP(ValeurAnneeNBIC(e.ImpotBrut, y)),
               EntierNLMP(ValeurAnneeNBIC(e.ImpotForfaitaire, y)),
               EntierNLMP(ValeurAnneeNBIC(e.Reductions, y)),
               EntierNLMP(ValeurAnneeNBIC(e.CreditsImpot, y)),
               EntierNLMP(ValeurAnneeNBIC(e.ImpotNet, y)),
               EntierNLMP(ValeurAnneeNBIC(e.PrelevementsSociaux, y)),
               EntierNLMP(ValeurAnneeNBIC(e.TotalImpots, y))});
  EcritEmpruntsNLMP(l, t);
}

void EcritFiscaliteSimNLMP(TravailNLMP& t, const std::string& cleSimulation,
                           const std::string& cleTravail) {
  if (!EtudeStockeeNLMP(cleSimulation)) return;
  LitSimNLMP(cleSimulation);
  EffaceActiviteNLMP(t);
  CalculeEtudeNLMP(t);
  const CalculNLMP& c = t.Calcul;
  EcritBilanNLMP(2, cleTravail, c, SimNLMP, t.Prets());
  EcritLigneInterfa(cleTravail, kLigneConventionApportsCB, 1, 0, PhraseConventionApports(SimNLMP, false));
  AfficheAttenteNLMP("EVOLUTION DE LA FISCALITE");

  const LignesNLMP l(cleTravail, SimNLMP);
  const int duree = c.Duree();
  for (int u = 1; u <= duree + 1; ++u) {
    const auto& f = c.FluxFonciers[static_cast<size_t>(u)];
    std::vector<std::string> cellules;
    for (size_t k = 1; k <= 8; ++k) cellules.push_back(EntierNLMP(f[k]));
    l.Ecrit(kLigneResultatLocationCB, u, 0, cellules);
  }
  for (int u = 1; u <= duree + 1; ++u) {
    const auto& i = c.ImpotsAnnuels[static_cast<size_t>(u)];
    l.Ecrit(kLigneImpotCB, u, 0,
            {DecimalesNLMP(i[1], 2), EntierNLMP(i[2]), DecimalesNLMP(i[3], 2), EntierNLMP(i[4]),
             EntierNLMP(i[5]), EntierNLMP(i[6]), EntierNLMP(i[8]), DecimalesNLMP(i[9], 2),
             EntierNLMP(i[10]), EntierNLMP(i[11]), EntierNLMP(i[12]), EntierNLMP(i[13]),
             EntierNLMP(i[14])});
  }
  for (int u = 1; u <= duree + 2; ++u) {
    const auto& r = c.Tresorerie[static_cast<size_t>(u)];
    std::vector<std::string> cellules;
    for (size_t k = 1; k <= 7; ++k) cellules.push_back(EntierNLMP(r[k]));
    l.Ecrit(kLigneTresorerieCB, u, 0, cellules);
  }
  std::vector<double> flux(static_cast<size_t>(duree) + 3, 0.0);
  for (int u = 1; u <= duree + 2; ++u) flux[static_cast<size_t>(u)] = c.Tresorerie[static_cast<size_t>(u)][7];
  EcritComparaisonAssuranceVieNBIC(cleTravail, SimNLMP, flux);
}

void EcritEffortSimNLMP(TravailNLMP& t, const std::string& cleSimulation,
                        const std::string& cleTravail) {
  CalculNLMP& c = t.Calcul;
  for (auto& l : c.Effort) l.fill(0);
  if (!EtudeStockeeNLMP(cleSimulation)) return;
  LitSimNLMP(cleSimulation);
  for (auto& l : c.FluxFonciers) l.fill(0);
  if (t.RecalculSans)
    for (auto& l : c.ImpotsAnnuels) l.fill(0);
  EffaceActiviteNLMP(t);
  CalculeEtudeNLMP(t);
  CalculeEffortNLMP(c, SimNLMP, t.Prets());

  const LignesNLMP l(cleTravail, SimNLMP);
  const int duree = c.Duree();
  const int y0 = AnneeAcquisitionNBIC(SimNLMP);
  double total = 0;
  for (int u = 1; u <= duree + 2; ++u) {
    const auto& f = c.Effort[static_cast<size_t>(u)];
    l.Ecrit(kLigneEffortCB, u, 0,
            {CadreNLMP(y0 + u - 1), CadreNLMP(f[1]), CadreNLMP(f[2]), CadreNLMP(f[3]),
             CadreNLMP(f[4]), CadreNLMP(-f[5])});
    total -= f[5];
  }
  // A study without years has no monthly average.
  l.Ecrit(kLigneEffortMoyenCB, 1, 0, {EntierNLMP(duree > 0 ? total / (duree * 12.0) : 0)});
  const double taux = SimNLMP.TauxRendementEffort.Get() * 100.0;
  if (std::nearbyint(taux) >= 1 && std::nearbyint(taux) <= 99)
    l.Ecrit(kLigneRendementEffortCB, 1, 0, {DecimalesNLMP(taux, 2)});
}

void PrepareImpSimNLMP(const std::string& cleSimulation, const std::string& cleTravail) {
  SupprimeLignesInterfa(cleTravail);
  std::memset(&SimNLMP, 0, sizeof SimNLMP);
  std::memset(TabEmpruntsSim, 0, sizeof TabEmpruntsSim);
  SimNLMPChargee = false;
  EcritEnteteImpSimNLMP(cleSimulation, 1, cleTravail, kDrapeauxNLMP);
  if (EtudeStockeeNLMP(cleSimulation)) {
    LitSimNLMP(cleSimulation);
    auto travail = std::make_unique<TravailNLMP>(SimNLMP);
    EcritParametresSimNLMP(*travail, cleSimulation, cleTravail);
    EcritFiscaliteSimNLMP(*travail, cleSimulation, cleTravail);
    EcritEffortSimNLMP(*travail, cleSimulation, cleTravail);
  }
  SimNLMPChargee = false;
}

}  // namespace velmora
