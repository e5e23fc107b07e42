#include "simulations/projection/projection_work_area_loader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/emprunts.h"
#include "foundation/database/items/impots.h"
#include "foundation/database/items/poste.h"
#include "foundation/database/items/revenus.h"
#include "foundation/database/operations.h"
#include "foundation/database/stored_values.h"
#include "foundation/host/host_bridge.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/projection/asset_classes.h"
#include "simulations/projection/older_projection_support.h"
#include "simulations/projection/projbud_rows.h"
#include "simulations/projection/projection_work_area.h"
#include "simulations/projection/retirement_dates.h"
#include "simulations/projection/yearly_succession_ifi.h"

namespace velmora {

namespace {

// Offsets every asset and flow record shares.
constexpr int kDecalageCode = 0;
constexpr int kDecalageRubrique = 10;
constexpr int kDecalageNumero = 16;
constexpr int kDecalageMontant = 20;
constexpr int kDecalageRendementPU = 88;
constexpr int kDetteRemboursementAnnuel = 6;  // DETTES
constexpr const char* kLibellePrelevementsSociauxProjection = "Prélèvements sociaux";

using Profil = ProfilActifProjection;
using Source = ClasseActifProjection;
constexpr const auto& kBiens = kClassesActifsProjection;
constexpr Source kPassifs[] = {{"EMPRUNTS", -1, {0, 0, 0, 0}}, {"DETTES", -1, {0, 0, 0, 0}}};

struct Enregistrement {
  std::string cle, libelle, debut, fin;
  double montant = 0, taux = 0;
  double annuite = 0;  // a debt's yearly repayment
  double prelevements = 0;  // an income-tax return's social levies
  std::string bien;  // an income's asset (REVENUS item 13)
};

std::string Cle(const std::string& fichier) {
  return AjusteLongueur(TexteProjectionA(fichier, kDecalageCode, 9), 9) +
         AjusteLongueur(TexteProjectionA(fichier, kDecalageRubrique, 5), 5) +
         AjusteLongueur(TexteProjectionA(fichier, kDecalageNumero, 3), 3);
}

// The household's unsold records of the file, read before anything else
// moves its buffer.
std::vector<Enregistrement> Enregistrements(const std::string& fichier, const std::string& foyer) {
  std::vector<Enregistrement> r;
  ParcourtFoyerProjection(fichier, foyer, [&] {
    if (VenduProjection(fichier)) return;
    Enregistrement e;
    e.cle = Cle(fichier);
    e.libelle = SupprimeBlancs(TexteItemHF(fichier, items::poste::Libelle), 3);
    e.montant = ReelProjectionA(fichier, kDecalageMontant);
    if (fichier == "PRIMEUNI") e.taux = ReelProjectionA(fichier, kDecalageRendementPU);
    if (fichier == "DETTES") e.annuite = ReelItemHF(fichier, kDetteRemboursementAnnuel);
    if (fichier == "REVENUS") e.bien = SupprimeBlancs(TexteItemHF(fichier, items::revenus::CleLiee), 3);
    if (fichier == "IMPOTS" && CopyFrom(e.cle, 10, 5) == "51001")
      e.prelevements =
          MontantCompte(ReelItemHF(fichier, items::impots::Montants, items::impots::kPrelevementsSociaux));
    if (fichier == "EMPRUNTS") {
      // A loan ends its term's years after it starts.
      e.debut = TexteItemHF(fichier, items::emprunts::DateDebut);
      const int annees = ItemInt16(fichier, 16);
      if (annees > 0) e.fin = std::to_string(ConvertitEnEntier(CopyFrom(e.debut, 1, 4)) + annees);
    }
    r.push_back(e);
  });
  return r;
}

struct Remplissage {
  int entree = 0;
  int duree = 0;
  std::string dateTravail;

  void Intitule(const std::string& titre, const std::string& second) {
    if (entree + 2 > kEntreesActifsProjection) return;
    EntreeActifProjection& a = ActifsProjection->Entrees[++entree];
    a = EntreeActifProjection{};
    a.Intitule = titre;
    a.Intitule2 = second;
  }
  void Actif(const Enregistrement& e, double taux, const Profil& p, int annees = -1) {
    if (entree + 1 > kEntreesActifsProjection) return;
    EntreeActifProjection& a = ActifsProjection->Entrees[++entree];
    a = EntreeActifProjection{};
    a.CleBien = e.cle;
    a.Libelle = e.libelle;
    a.DateDebut = e.debut.empty() ? dateTravail : e.debut;
    a.DateFin = e.fin;
    a.ValeurActuelle = e.montant;
    a.TauxFixe = taux;
    a.TauxAnnuels.assign(static_cast<size_t>(annees < 0 ? duree : std::min(annees, duree)), taux);
    if (p.risque) a.PartsRisque[static_cast<size_t>(p.risque)] = 100;
    if (p.liquidite) a.PartsLiquidite[static_cast<size_t>(p.liquidite)] = 100;
    if (p.classe) a.PartsClasse[static_cast<size_t>(p.classe)] = 100;
    if (p.terme) a.PartsTerme[static_cast<size_t>(p.terme)] = 100;
  }
};

// Empties the area and sets the parameters; returns the filling state.
Remplissage CommenceZone(const std::string& dossier) {
  for (EntreeActifProjection& e : ActifsProjection->Entrees) e = EntreeActifProjection{};
  for (SuccessionProjectionZone& z : *SuccessionsProjection) z = SuccessionProjectionZone{};
  *ParametresProjection = ParametresProjectionZone{};
  ParametresProjectionZone& P = *ParametresProjection;
  const std::string code = AjusteLongueur(dossier, 9);
  P.CodeClient = code;
  const std::vector<LigneCycle> duree = LignesCycleDossier(code, kLigneProjectionDuree);
  const std::vector<LigneCycle> inflation = LignesCycleDossier(code, kLigneProjectionInflation);
  P.DureeProjection = static_cast<int16_t>(
      std::clamp(duree.empty() ? 0 : ConvertitEnEntier(duree.front().texte), 0, kTauxAnnuelsMaximum));
  P.Inflation = inflation.empty() ? 0.0 : ConvertitEnReel(inflation.front().texte);
  Remplissage r;
  r.dateTravail = DonneDateDuJour(0);
  const int annee = ConvertitEnEntier(CopyFrom(r.dateTravail, 1, 4));
  for (int y = 0; y < kAnneesZoneProjection; ++y) P.LibellesAnnees[static_cast<size_t>(y)] = std::to_string(annee + y);
  r.duree = P.DureeProjection;
  return r;
}

std::string Prenom(const std::string& foyer, char personne) {
  if (!LitEnregistrementExact("CLIENT", "CODCLI", foyer + personne)) return "";
  return SupprimeBlancs(TexteItemHF("CLIENT", items::client::Prenom.numero), 3);
}

// A pension the dossier's incomes already hold (a person retired).
bool PensionDansRevenus(const std::string& personne) {
  bool trouvee = false;
  ParcourtFoyerProjection("REVENUS", personne, [&] {
    trouvee = trouvee || TexteProjectionA("REVENUS", kDecalageRubrique, 5) == "40002";
  });
  return trouvee;
}

// A holder's heading: the couple's common goods, or the person's own.
std::string TitreDetenteur(const std::string& foyer, char detenteur) {
  if (detenteur == '3') return "Biens communs";
  const std::string prenom = Prenom(foyer, detenteur);
  return prenom.empty() ? "Biens propres" : "Biens de " + prenom;
}

// Fills the area with the assets; returns the number of entries filled.
int ChargeBiens(const std::string& dossier) {
  Remplissage r = CommenceZone(dossier);
  const std::string foyer = CopyFrom(AjusteLongueur(dossier, 9), 1, 8);
  const std::array<double, 9> taux = TauxParClasseProjection(dossier, kLigneProjectionTauxBiens);
  struct Ligne {
    Enregistrement e;
    double taux;
    Profil profil;
  };
  std::array<std::vector<Ligne>, 3> parDetenteur;  // common, person 1, person 2
  std::vector<Ligne> passifs;
  for (const Source& s : kBiens)
    for (const Enregistrement& e : Enregistrements(s.fichier, foyer)) {
      const char d = CharAt(e.cle, 9);
      const size_t g = d == '1' ? 1 : d == '2' ? 2 : 0;
      parDetenteur[g].push_back({e, s.classeTaux ? taux[static_cast<size_t>(s.classeTaux)] : e.taux, s.profil});
    }
  for (const Source& s : kPassifs)
    for (const Enregistrement& e : Enregistrements(s.fichier, foyer)) passifs.push_back({e, 0, s.profil});
  const char detenteurs[] = {'3', '1', '2'};
  for (size_t g = 0; g < 3; ++g) {
    if (parDetenteur[g].empty()) continue;
    r.Intitule(TitreDetenteur(foyer, detenteurs[g]), "");
    for (const Ligne& l : parDetenteur[g]) r.Actif(l.e, l.taux, l.profil);
  }
  if (!passifs.empty()) {
    r.Intitule("Emprunts et dettes", "");
    for (const Ligne& l : passifs) r.Actif(l.e, l.taux, l.profil);
  }
  return r.entree;
}

// The IFI of each projected year, as the asset projection simulates it on
// the household's projected assets; none for a projection of one year,
// which is not simulated.
std::array<double, kAnneesZoneProjection + 1> IFIParAnnee(const std::string& dossier) {
  const int nombre = ChargeBiens(dossier);
  if (ParametresProjection->DureeProjection > 1) {
    const int assistant = AssistantImpressionOuvert;
    AssistantImpressionOuvert = 1;
    try {
      SimuleSuccessionsProjection(ParametresProjection->CodeClient, nombre);
    } catch (...) {
      AssistantImpressionOuvert = assistant;
      throw;
    }
    AssistantImpressionOuvert = assistant;
  }
  std::array<double, kAnneesZoneProjection + 1> ifi{};
  std::copy(ParametresProjection->IFIAnnees.begin(), ParametresProjection->IFIAnnees.end(), ifi.begin());
  return ifi;
}

}  // namespace

void ChargeZoneProjectionBiens(const std::string& dossier) { ChargeBiens(dossier); }

void ChargeZoneProjectionBudget(const std::string& dossier) {
  const auto ifi = IFIParAnnee(dossier);
  Remplissage r = CommenceZone(dossier);
  std::copy(ifi.begin(), ifi.end(), ParametresProjection->IFIAnnees.begin());
  const int annee = ConvertitEnEntier(CopyFrom(r.dateTravail, 1, 4));
  const std::string foyer = CopyFrom(AjusteLongueur(dossier, 9), 1, 8);
  // Each person's retirement, derived as every projection derives it: the
  // salaries stop and the estimated pension starts the month after the
  // birthday of the retirement age, when that falls within the study.
  ParametresProjectionZone& P = *ParametresProjection;
  std::vector<Enregistrement> pensions;
  for (const char personne : {'1', '2'}) {
    const RetraiteProjection retraite = LitRetraiteProjection(foyer + personne);
    if (!retraite.Connue) continue;
    (personne == '1' ? P.DateRetraiteProjClient : P.DateRetraiteProjConjoint) = retraite.Date;
    if (retraite.Annee() < annee || retraite.Annee() > annee + r.duree ||
        std::lround(retraite.PensionEstimee) == 0 || PensionDansRevenus(foyer + personne))
      continue;
    (personne == '1' ? P.RetraiteProjClientConnue : P.RetraiteProjConjointConnue) = 1;
    (personne == '1' ? P.PensionProjClient : P.PensionProjConjoint) =
        retraite.PensionEstimee;
    Enregistrement e;
    e.cle = AjusteLongueur(foyer + personne, 9) + "40002" + "000";
    e.libelle = "Pension de retraite (" + Prenom(foyer, personne) + ")";
    e.debut = retraite.Date;
    e.montant = retraite.PensionEstimee;
    pensions.push_back(e);
  }
  const std::array<double, 9> taux = TauxParClasseProjection(dossier, kLigneProjectionTauxFlux);
  const std::vector<Enregistrement> revenus = Enregistrements("REVENUS", foyer);
  if (!revenus.empty() || !pensions.empty()) {
    r.Intitule("Revenus", "");
    for (const Enregistrement& e : revenus)
      r.Actif(e,
              CroissanceLoyersBienProjection(e.bien).value_or(
                  taux[static_cast<size_t>(ClasseFluxProjection("REVENUS", CopyFrom(e.cle, 10, 5)))]),
              {0, 0, 0, 0});
    // The pension as estimated today, revalued on prices each year (CSS
    // L161-23-1): it grows as the inflation, constant in today's money.
    for (const Enregistrement& e : pensions) r.Actif(e, P.Inflation, {0, 0, 0, 0});
  }
  // The expenses, the income tax and the IFI (its amount each year the
  // simulated one): uses that cannot be done without. The social levies the
  // return stores are paid with the tax but are not in its amount: a line of
  // their own after it, growing as the tax does.
  std::vector<Enregistrement> depenses = Enregistrements("DEPENSES", foyer);
  for (const Enregistrement& e : Enregistrements("IMPOTS", foyer)) {
    if (CopyFrom(e.cle, 10, 5) != "51001" && CopyFrom(e.cle, 10, 5) != "51005") continue;
    depenses.push_back(e);
    if (std::lround(e.prelevements) == 0) continue;
    Enregistrement p = e;
    p.libelle = kLibellePrelevementsSociauxProjection;
    p.montant = e.prelevements;
    depenses.push_back(p);
  }
  if (!depenses.empty()) {
    r.Intitule("Dépenses", "");
    for (const Enregistrement& e : depenses)
      r.Actif(e, CopyFrom(e.cle, 10, 2) == "50" ? taux[6] : 0.0, {0, 0, 0, 2});
  }
  // What the loans and debts cost a year until they end. Year 0 is the year
  // to the work date: a loan's amount is what its schedule paid then, and
  // its last year what the schedule pays in the year it ends (its in-fine
  // capital with it); a debt repays its yearly amount until nothing is owed.
  std::vector<std::pair<Enregistrement, int>> remboursements;
  for (Enregistrement e : Enregistrements("EMPRUNTS", foyer)) {
    const std::string rubrique = CopyFrom(e.cle, 10, 5);
    if ((rubrique != "54001" && rubrique != "54002") || e.fin.empty()) continue;
    const int annees = ConvertitEnEntier(e.fin) - annee;
    if (annees <= 0) continue;
    e.montant = PayeEmpruntAnneeProjection(e.cle, annee);
    remboursements.push_back({e, annees});
  }
  for (Enregistrement e : Enregistrements("DETTES", foyer)) {
    if (e.annuite <= 0 || e.montant <= 0) continue;
    // Year 0 pays the first repayment: the last falls in the year that
    // leaves nothing owed, which ends the debt as the other studies end it.
    const int annees = std::max(0, static_cast<int>(std::ceil(e.montant / e.annuite - 1e-6)) - 1);
    e.fin = std::to_string(annee + annees);
    e.montant = e.annuite;
    remboursements.push_back({e, annees});
  }
  if (!remboursements.empty()) {
    r.Intitule("Remboursements d'emprunts", "");
    for (const auto& [e, annees] : remboursements) r.Actif(e, 0.0, {0, 0, 0, 2}, annees);
  }
}

}  // namespace velmora
