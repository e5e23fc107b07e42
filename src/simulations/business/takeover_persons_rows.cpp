// "IMPSIMPP": up to ten natural persons buy the target's shares, each with a
// contribution and possibly a personal loan that the dividends serve.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/database/income_tax_amounts.h"
#include "foundation/database/operations.h"
#include "foundation/database/stored_computations.h"
#include "foundation/database/print_rows.h"
#include "foundation/print_jobs/job_writer.h"
#include "foundation/print_jobs/rows/takeover_rows.h"
#include "foundation/settings/rates.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/business/takeover_rows.h"

namespace velmora {
namespace reprise_personnes {

namespace f = sim_repr;

bool Present(const RSimRepr& e, int b) { return e.octets[f::Nom(b)] != 0; }

struct Acheteur {
  int b = 0;
  std::string nom, prenom;
  int situation = 0, periodicite = 0, titre = 0;
  double taux = 0;  // marginal rate, fraction
  int32_t participation = 0, dividendes = 0, abattement = 0, disponible = 0;
  double emprunt = 0, tauxEmprunt = 0, tauxAssurance = 0;
  int echeances = 0;

  bool EmpruntComplet() const {
    return tauxEmprunt > 0 && echeances > 0 && emprunt > 0 && periodicite > 0;
  }
};

Acheteur LitAcheteur(const RSimRepr& e, int b) {
  Acheteur a;
  a.b = b;
  a.nom = TexteCelluleInterfa(MetEnMajuscules(e.Texte(f::Nom(b), 40)));
  a.prenom = TexteCelluleInterfa(e.Texte(f::Prenom(b), 40));
  a.situation = e.Nombre<int16_t>(f::Situation(b));
  a.periodicite = e.Nombre<int16_t>(f::Periodicite(b));
  a.titre = e.Nombre<int16_t>(f::Titre(b));
  a.taux = e.Nombre<float>(f::TauxMarginal(b));
  a.participation = e.Nombre<int32_t>(f::Participation(b));
  a.dividendes = e.Nombre<int32_t>(f::Dividendes(b));
  a.abattement = e.Nombre<int32_t>(f::Abattement(b));
  a.disponible = e.Nombre<int32_t>(f::Disponible(b));
  a.emprunt = e.Nombre<float>(f::MontantEmprunt(b));
  a.tauxEmprunt = e.Nombre<float>(f::TauxEmprunt(b));
  a.tauxAssurance = e.Nombre<float>(f::TauxAssurance(b));
  a.echeances = e.Nombre<int16_t>(f::Echeances(b));
  return a;
}

std::vector<Acheteur> Acheteurs(const RSimRepr& e) {
  std::vector<Acheteur> r;
  for (int b = 1; b <= kAcheteursRepr; ++b)
    if (Present(e, b)) r.push_back(LitAcheteur(e, b));
  return r;
}

double Arrondi(double x) { return std::nearbyint(x); }
int32_t Entier(double x) { return static_cast<int32_t>(std::nearbyint(x)); }

std::string Pourcent(const std::string& s) { return s + " %"; }

void EcritEntete(const std::string& cle, const TravailReprise& t) {
  const RSimRepr& e = t.etude;
  const double valeur = ValeurTotaleTitres(t.cession);
  const std::vector<Acheteur> acheteurs = Acheteurs(e);
  std::string drapeaux, emprunts;
  for (const Acheteur& a : acheteurs) {
    drapeaux += ",O";
    if (a.EmpruntComplet()) drapeaux += ",O";
    emprunts += a.EmpruntComplet() ? "O," : "N,";
  }
  EcritLigneOptions(cle, std::string(kCodeImpressionReprisePP) + ",1,O,O,O" + drapeaux);
  EcritLigneInterfa(cle, kLigneReprEmprunts, 1, 0, emprunts);
  const double benefice = e.Nombre<float>(f::BeneficeDistribuable);
  const double ca = e.Nombre<float>(f::ChiffreAffaires);
  const std::string annee = CopyFrom(DonneDateDuJour(0), 1, 4);
  EcritLigneReprise(cle, kLigneRepr, 1, 0,
                    {CelluleD(valeur, 8, 2), CelluleD(benefice, 8, 2),
                     Pourcent(CelluleD(e.Nombre<float>(f::Croissance), 8, 1)),
                     CelluleD(ca, 8, 2),
                     CelluleD(DividendeApresImpotReprise(annee, benefice, ca), 9, 2),
                     e.Texte(f::DividendesProportionnels, 1), e.Texte(f::PLibPersonnes, 1)});
  int k = 0;
  for (const Acheteur& a : acheteurs)
    EcritLigneReprise(cle, kLigneRepr, 2, k++,
                      {a.nom, a.prenom,
                       CelluleE(std::max(Entier(a.participation - a.emprunt), 0), 8, 1),
                       valeur != 0 ? Pourcent(CelluleD(a.participation / valeur * 100, 8, 1))
                                   : std::string()});
  EcritLigneInterfa(cle, kLigneReprPLib, 0, 0, e.Texte(f::PLibPersonnes, 1) + ",");
}

std::string MotPeriodicite(int p) {
  return p == 1 ? "mensuelle" : p == 2 ? "trimestrielle" : "annuelle";
}
std::string MotPeriodiciteColonne(int p) {
  return p == 1 ? "mensuels" : p == 2 ? "trimestr." : p == 3 ? "annuels" : "";
}

// The loan's rows (1, 1), (1, 2) and (1, i + 2).
void EcritEcheancier(const std::string& cle, const std::string& code, const Acheteur& a,
                     const LoanTerms& emprunt) {
  EcritLigneReprise(cle, code, 1, 1,
                    {CelluleD(a.emprunt, 8, 1), CelluleD(a.tauxEmprunt, 8, 1),
                     CelluleD(a.tauxAssurance, 8, 1), CelluleE(a.echeances, 8, 1),
                     "Mois-An,Intérêts,Amort.,Assur.,Remb.,Intérêts,Capital," +
                         MotPeriodiciteColonne(a.periodicite) + ",cumulés,restant dû"});
  BlocEcheancierReprise bloc;
  CalculeEcheancier(emprunt, "");
  const int k = EcheancesParAn(emprunt.Periodicite);
  int mois = 1, annee = 1;
  double cumul = 0, totInterets = 0, totCapital = 0, totEcheances = 0;
  for (int i = 1; i <= a.echeances && i <= DerniereLigneAmortissement; ++i) {
    const LigneAmortissement& l = (*TableauAmortissement)[static_cast<size_t>(i)];
    const std::string libelle = k == 1 ? "  Année " + std::to_string(annee)
                                       : "  " + FormateEntier(mois, 2) + "- An " +
                                             std::to_string(annee);
    cumul += Arrondi(l.Interets);
    EcritLigneReprise(cle, code, 1, i + 2,
                      {libelle, CelluleA(l.Interets, 4, 1), CelluleA(l.Capital, 5, 1),
                       CelluleD(l.Assurance, 3, 1), CelluleA(l.Echeance, 5, 1),
                       CelluleE(Entier(cumul), 5, 1), CelluleA(l.CapitalRestant, 6, 1)});
    totInterets += l.Interets;
    totCapital += l.Capital;
    totEcheances += l.Echeance;
    if (k > 1) {
      mois += 12 / k;
      if (mois > 12) {
        mois -= 12;
        ++annee;
        cumul = 0;
      }
    } else {
      ++annee;
    }
  }
  // Whole euros, each total rounded once from the schedule's own amounts.
  EcritLigneReprise(cle, code, 1, 2,
                    {CelluleA(totInterets, 8, 1), CelluleA(totCapital, 8, 1),
                     CelluleA(totEcheances, 8, 1)});
}

// Rows (2, j): the reduction of each year the loan runs.
void EcritReduction(const std::string& cle, const std::string& code, const Acheteur& a,
                    const LoanTerms& emprunt) {
  BlocEcheancierReprise bloc;
  const int debut = ConvertitEnEntier(CopyFrom(emprunt.DateDebut, 1, 4));
  const int k = EcheancesParAn(emprunt.Periodicite);
  double total = 0;
  for (int j = 0;; ++j) {
    const AnneeEmpruntReprise an = CalculeAnneeEmprunt(emprunt, j);
    const int ecoules = k == 12 ? an.moisEcoules
                                : static_cast<int>(std::nearbyint(an.moisEcoules / (12.0 / k)));
    const double r =
        TakeoverLoanInterestReduction(debut, debut + j, an.interets, a.situation != 1);
    total += Arrondi(r);
    EcritLigneReprise(cle, code, 2, j,
                      {"Année " + std::to_string(j + 1), CelluleA(an.interets, 6, 1),
                       CelluleA(r, 6, 1), CelluleE(Entier(total), 6, 1)});
    if (!(Arrondi(an.capitalRestant) > 0 && a.echeances > ecoules)) break;
  }
}

void EcritFiche(const std::string& cle, const TravailReprise& t, const Acheteur& a,
                const TauxDividendesReprise& taux) {
  const RSimRepr& e = t.etude;
  const double valeur = ValeurTotaleTitres(t.cession);
  const std::string code = std::string(kLigneRepr) + std::to_string(a.b);
  const std::string dateDebut = DonneDateDuJour(0);
  const int anneeDebut = ConvertitEnEntier(CopyFrom(dateDebut, 1, 4));
  const bool eligible = e.Nombre<float>(f::ChiffreAffaires) <= 40000000.0f &&
                        a.participation >= valeur / 2;
  const bool reduction = eligible && EmpruntOuvreReductionReprise(anneeDebut);
  const double p = taux.prelevements, pfu = taux.forfaitaire;
  const double w = Arrondi(0.6 * a.dividendes);
  // An allowance above 60 % of the dividends leaves nothing taxable.
  const double imposable = std::max(w - a.abattement, 0.0);
  EcritLigneReprise(
      cle, code, 1, 0,
      {a.nom, a.prenom, SituationReprise(a.situation),
       CelluleR(a.taux * 100, 1, 2) + " %", CelluleE(a.participation, 8, 1),
       CelluleE(a.dividendes, 8, 1), CelluleE(a.abattement, 8, 1),
       CelluleE(a.disponible, 8, 1), CelluleE(Entier(a.emprunt), 8, 1),
       CelluleE(std::max(Entier(a.participation - a.emprunt), 0), 8, 1),
       CelluleE(Entier(w), 8, 1), CelluleE(Entier(imposable), 8, 1),
       CelluleE(Entier(p * a.dividendes), 8, 1), CelluleE(Entier(imposable * a.taux), 8, 1),
       CelluleE(Entier(p * a.dividendes + imposable * a.taux), 8, 1), TitreReprise(a.titre),
       a.EmpruntComplet() ? "Afficher" : "", reduction ? "Afficher" : "",
       CelluleE(Entier(pfu * a.dividendes), 8, 1),
       CelluleE(Entier((p + pfu) * a.dividendes), 8, 1)});
  EcritLigneReprise(cle, code, 3, 0,
                    {CelluleA(a.emprunt, 8, 1), MotPeriodicite(a.periodicite),
                     CelluleN(a.echeances, 1), CelluleR(a.tauxEmprunt, 1, 2) + " %",
                     CelluleR(a.tauxAssurance, 1, 2) + " %"});
  if (!a.EmpruntComplet()) return;
  const LoanTerms emprunt =
      EmpruntReprise(a.emprunt, a.tauxEmprunt, a.tauxAssurance, a.echeances, dateDebut,
                     CodePeriodiciteReprise(a.periodicite));
  EcritEcheancier(cle, code, a, emprunt);
  if (reduction)
    EcritReduction(cle, code, a, emprunt);
  else if (eligible)
    EcritLigneInterfa(cle, code, kNumeroNoteReductionRepr, 0, kNoteReductionInteretsRepr);
}

}  // namespace reprise_personnes

TauxDividendesReprise TauxDividendesRepriseAnnee(int annee) {
  TauxDividendesReprise t;
  t.prelevements = DonneTauxPrelevementsSociauxCapital(annee, NatureRevenuCapital::Dividendes);
  t.forfaitaire = DonneTauxPrelevementDividendes(FormateEntier(annee, 4));
  return t;
}

TauxDividendesReprise TauxDividendesExerciceReprise(int exercice) {
  return TauxDividendesRepriseAnnee(exercice + 1);
}

double DividendesNetsReprise(double dividendes, double abattement, double tauxMarginal,
                             bool prelevementLiberatoire, const TauxDividendesReprise& taux) {
  if (prelevementLiberatoire)
    return dividendes - (taux.prelevements + taux.forfaitaire) * dividendes;
  const double imposable = std::max(0.6 * dividendes - abattement, 0.0);
  return dividendes - taux.prelevements * dividendes - imposable * tauxMarginal;
}

double CapaciteEmpruntReprise(double dividendes, double abattement, double tauxMarginal,
                              bool prelevementLiberatoire, double tauxEmprunt,
                              double tauxAssurance, int echeances, int periodicite,
                              int anneeDebut) {
  if (echeances <= 0 || tauxEmprunt <= 0) return 0;
  const int k = EcheancesParAn(CodePeriodiciteReprise(periodicite));
  const int annees = (echeances + k - 1) / k;
  double net = 0;
  for (int j = 0; j < annees; ++j) {
    const double n = DividendesNetsReprise(dividendes, abattement, tauxMarginal,
                                           prelevementLiberatoire,
                                           TauxDividendesExerciceReprise(anneeDebut + j));
    net = j == 0 ? n : std::min(net, n);
  }
  if (net <= 0) return 0;
  const double i = tauxEmprunt / 100 / k;
  const double echeanceUnitaire = i / (1 - std::pow(1 + i, -echeances)) + tauxAssurance / 100 / k;
  return net / k / echeanceUnitaire;
}

bool RecalculeRepriseSociete(std::vector<uint8_t>& octets) {
  if (octets.size() < kTailleSimRepr) return false;
  RSimRepr e;
  std::memcpy(e.octets, octets.data(), kTailleSimRepr);
  const bool plib = SupprimeBlancs(e.Texte(sim_repr::PLibPersonnes, 1), 3) == "O";
  const int annee = ConvertitEnEntier(CopyFrom(DonneDateDuJour(0), 1, 4));
  for (const reprise_personnes::Acheteur& a : reprise_personnes::Acheteurs(e)) {
    if (!a.EmpruntComplet()) continue;
    e.FixeNombre<float>(sim_repr::MontantEmprunt(a.b),
                        static_cast<float>(CapaciteEmpruntReprise(
                            a.dividendes, a.abattement, a.taux, plib, a.tauxEmprunt,
                            a.tauxAssurance, a.echeances, a.periodicite, annee)));
  }
  std::memcpy(octets.data(), e.octets, kTailleSimRepr);
  return true;
}

void EnregistreRecalculsReprises() {
  std::vector<ChampCalcule> champs;
  for (int b = 1; b <= kAcheteursRepr; ++b)
    champs.push_back({"montant de l'emprunt (acheteur " + std::to_string(b) + ")",
                      sim_repr::MontantEmprunt(b)});
  EnregistreRecalculEtude("REPREN", RecalculeRepriseSociete, std::move(champs));
}

TauxDividendesReprise TauxDividendesRepriseCourants() {
  return TauxDividendesRepriseAnnee(ConvertitEnEntier(CopyFrom(DonneDateDuJour(0), 1, 4)));
}

void EcritEnteteImpSimPP(const std::string& cleSimulation, const std::string& cleImpression) {
  TravailReprise* t = OuvreTravailReprise(cleSimulation, cleImpression, false);
  if (t == nullptr) return;
  RemplitCessionReprise(t->etude, t->cession);
  reprise_personnes::EcritEntete(cleImpression, *t);
}

void EcritFichesIndividuellesSimPP(const std::string& cleSimulation,
                                   const std::string& cleImpression) {
  const TravailReprise* t = TravailRepriseDuJob(cleSimulation, cleImpression);
  if (t == nullptr) return;
  // The first dividends are those of the work year.
  const TauxDividendesReprise taux =
      TauxDividendesExerciceReprise(ConvertitEnEntier(CopyFrom(DonneDateDuJour(0), 1, 4)));
  for (const reprise_personnes::Acheteur& a : reprise_personnes::Acheteurs(t->etude)) reprise_personnes::EcritFiche(cleImpression, *t, a, taux);
}

void PrepareImpSimPP(const std::string& cleSimulation, const std::string& cleImpression) {
  ProduitEtudeReprise(cleSimulation, cleImpression, kCodeImpressionReprisePP,
                      {EcritEnteteImpSimPP, EcritFichesIndividuellesSimPP});
}

}  // namespace velmora
