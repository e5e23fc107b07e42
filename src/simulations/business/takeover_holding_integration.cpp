#include "simulations/business/takeover_holding_integration.h"

#include <cmath>

#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/print_jobs/job_writer.h"
#include "foundation/print_jobs/rows/takeover_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/business/takeover_common.h"

namespace velmora {
namespace reprise_holding1 {

namespace f = sim_repr;

struct Financement {
  double senior = 0, tauxSenior = 0;
  int echeancesSenior = 0;
  double mezzanine = 0, coupon = 0, cible = 0;
  int dureeMezzanine = 0;
  double fondsPropres = 0;  // associates and fund

  bool SeniorComplet() const { return senior > 0 && echeancesSenior > 0 && tauxSenior > 0; }
  bool MezzanineComplete() const { return mezzanine > 0 && dureeMezzanine > 0 && coupon > 0; }
  double Coupon() const { return mezzanine * coupon / 100; }
  double Prime() const { return CalculePrimeNonConversion(dureeMezzanine, false, cible, coupon, mezzanine); }
};

Financement LitFinancement(const RSimRepr& e) {
  Financement m;
  m.senior = e.Nombre<float>(f::MontantEmprunt(kEmpruntSeniorH1));
  m.tauxSenior = e.Nombre<float>(f::TauxEmprunt(kEmpruntSeniorH1));
  m.echeancesSenior = e.Nombre<int16_t>(f::Echeances(kEmpruntSeniorH1));
  m.mezzanine = e.Nombre<float>(f::MontantMezzanine);
  m.coupon = e.Nombre<float>(f::TauxMezzanine);
  m.dureeMezzanine = e.Nombre<int16_t>(f::DureeMezzanine);
  m.cible = e.Nombre<float>(f::TauxNonConversion);
  m.fondsPropres = double(e.Nombre<float>(f::FondsPropresH1)) + e.Nombre<float>(f::FondsPropresFonds);
  return m;
}

bool Oui(const RSimRepr& e, size_t o) { return SupprimeBlancs(e.Texte(o, 1), 3) == "O"; }
std::string Pourcent(const std::string& s) { return s + " %"; }

void Commente(const RSimRepr& e, const Financement& m, RLigneRentabiliteHolding& l) {
  const double valeur = e.Nombre<float>(f::ValeurCible);
  const std::string ratio = valeur != 0 ? CelluleR(m.fondsPropres / valeur * 100, 1, 2) : "";
  if (l.E > 0) {
    l.Commentaire[0] = "Les capitaux apportés par les repreneurs et le fonds d'investissement ne "
                       "représentent que " + ratio + " % de la valeur de la cible. ";
    if (!Oui(e, f::Soulte))
      l.Commentaire[1] =
          "Néanmoins le résultat de cette dernière permet de couvrir l'annuité de remboursement "
          "de l'emprunt senior contracté par le holding, ainsi que la dette Mezzanine majorée de "
          "la prime éventuelle de non conversion.";
    l.Commentaire[2] =
        "Bien entendu, le résultat de la cible devra être d'un montant au moins équivalent, "
        "pendant toute la durée de l'emprunt. Les dividendes versés par la cible ne peuvent être "
        "abusifs et compromettre son autofinancement.";
    l.Commentaire[3] = "Le rapport entre le montant des fonds propres et celui de l'endettement "
                       "doit être raisonnable.";
  } else {
    l.Commentaire[0] =
        "L'annuité de remboursement étant plus élevée que le résultat d'ensemble du holding, il "
        "paraît indispensable d'augmenter le niveau des fonds propres, le ratio (fonds "
        "propres/valeur de la société cible) : " + ratio + " % ";
    l.Commentaire[1] = "trop faible, met en évidence la sous-capitalisation et donc un "
                       "endettement trop élevé !";
  }
}

}  // namespace reprise_holding1

double QuotePartFraisDividendesGroupe(const std::string& annee, bool premierExercice) {
  // Dividends of a company that joined the group within the year bear the
  // common 5 %; later ones were neutralised, until the years opened from 2016
  // charge 1 % on them.
  if (premierExercice) return 0.05;
  return annee < "2016" ? 0.0 : 0.01;
}

double CalculePrimeNonConversion(int annees, bool /*affiche*/, double r2, double r1, double M) {
  const double i1 = M * r1 / 100;
  const double i2 = r2 / 100 * M;
  const double d = r2 > r1 ? i2 - i1 : 0;
  double p = 0;
  for (int k = 1; k <= annees; ++k) p = (1 + r2 / 100) * p + d;
  return p;
}

int CalculeTableRentabiliteHolding(const RSimRepr& e, int option, bool avecPrime, int anneeDebut,
                                   int derniere, std::vector<RLigneRentabiliteHolding>& lignes) {
  if (option != 0 && option != 1) option = 0;
  lignes.assign(static_cast<size_t>(derniere + 1), RLigneRentabiliteHolding{});
  const reprise_holding1::Financement m = reprise_holding1::LitFinancement(e);
  if (!m.MezzanineComplete() && !m.SeniorComplet()) return -1;
  const LoanTerms emprunt = EmpruntReprise(m.senior, m.tauxSenior, 0, m.echeancesSenior,
                                           FormateEntier(anneeDebut, 4) + "0101", "32003");
  const double resultat = e.Nombre<float>(sim_repr::ResultatExercice);
  const double croissance = e.Nombre<float>(sim_repr::Croissance);
  const double ca = e.Nombre<float>(sim_repr::ChiffreAffaires);
  const double taux =
      std::nearbyint(resultat) != 0 ? e.Nombre<float>(sim_repr::BeneficeDistribuable) / resultat : 0;
  const bool soulte = reprise_holding1::Oui(e, sim_repr::Soulte);
  BlocEcheancierReprise bloc;
  int j = 0;
  double restant = 0;
  do {
    RLigneRentabiliteHolding& l = lignes[static_cast<size_t>(j)];
    const AnneeEmpruntReprise an = CalculeAnneeEmprunt(emprunt, j);
    const int ecoulees = an.moisEcoules / 12;
    restant = an.capitalRestant;
    l.Libelle = "An " + std::to_string(j + 1);
    l.R = j == 0 ? resultat : lignes[static_cast<size_t>(j - 1)].R * (1 + croissance / 100);
    // The target pays the tax it would owe alone: held through a holding of
    // natural persons, it keeps the reduced bracket of its turnover.
    const std::string annee = FormateEntier(anneeDebut + j, 4);
    l.Q = ImpotSocietesReprise(annee, l.R, ca);
    l.t = taux;
    // Within the group the target's profit is taxed once, in the group's
    // result: its own tax Q goes up to the holding with the dividends, so the
    // distributable share is paid whole unless the study has the target pay
    // its tax first (option 1).
    l.D = option == 1 ? (l.R - l.Q) * l.t : l.R * l.t;
    l.I = an.interets;
    if (m.MezzanineComplete() && m.dureeMezzanine >= ecoulees) l.I += m.Coupon();
    l.F = QuotePartFraisDividendesGroupe(annee, j == 0) * l.D;
    // With a balancing payment the holding's interest is not deductible.
    l.X = (soulte ? l.R : l.R - l.I) + l.F;
    l.T = ImpotSocietesReprise(annee, l.X, ca);
    const float capital = j + 1 <= DerniereLigneAmortissement
                              ? (*TableauAmortissement)[static_cast<size_t>(j + 1)].Capital
                              : 0.0f;
    l.K = capital > 0 ? capital : 0;
    if (avecPrime && m.MezzanineComplete() && m.dureeMezzanine == ecoulees)
      l.K += m.mezzanine + m.Prime();
    l.E = l.D + l.Q - l.T - l.I - l.K;
    l.C = j == 0 ? l.E : lignes[static_cast<size_t>(j - 1)].C + l.E;
    l.Y = std::nearbyint(m.fondsPropres) > 0 ? l.E / m.fondsPropres * 100 : 0;
    if (m.echeancesSenior <= ecoulees && m.dureeMezzanine < ecoulees) restant = 0;
    if (j == 0) reprise_holding1::Commente(e, m, l);
    ++j;
    // The table goes on while the mezzanine runs.
    if (m.dureeMezzanine >= ecoulees) restant = 1;
  } while (restant > 0 && j <= derniere);
  return j;
}

void CalculeRentabiliteHolding(const RSimRepr& e, bool avecPrime, int& nombre,
                               std::vector<RLigneRentabiliteHolding>& lignes, int derniere,
                               int option, const std::string& cle) {
  const int n =
      CalculeTableRentabiliteHolding(e, option, avecPrime, AnneeTravailReprise(), derniere, lignes);
  if (n < 0) return;
  nombre = n;
  // The commentary of the last run replaces the earlier one.
  SupprimeLignesInterfa(AjusteLongueur(cle, 14) + AjusteLongueur(MetEnMajuscules(kLigneRepr), 12) +
                        "00004");
  const auto& c = lignes[0].Commentaire;
  EcritLigneInterfa(cle, kLigneRepr, 4, 0, c[0]);
  for (int k = 1; k <= 3; ++k)
    if (!c[static_cast<size_t>(k)].empty())
      EcritLigneInterfa(cle, kLigneRepr, 4, k, c[static_cast<size_t>(k)]);
}

void EcritEnteteImpSimH1(const std::string& cleSimulation, const std::string& cle) {
  const TravailReprise* t = OuvreTravailReprise(cleSimulation, cle, false);
  if (t == nullptr) return;
  const RSimRepr& e = t->etude;
  const reprise_holding1::Financement m = reprise_holding1::LitFinancement(e);
  EcritLigneOptions(cle, std::string(kCodeImpressionRepriseH1) + ",1,O,O,O,O,O");
  EcritLigneInterfa(cle, kLigneReprOption, 1, 0, CelluleR(e.octets[sim_repr::OptionH1], 1, 0) + ",");
  EcritLigneInterfa(cle, kLigneReprSoulte, 1, 0, e.Texte(sim_repr::Soulte, 1) + ",");
  const double ke = m.fondsPropres;
  const double fonds = e.Nombre<float>(sim_repr::FondsPropresFonds);
  const double partFonds = ke > 0 ? fonds / ke * 100 : 0;
  EcritLigneReprise(cle, kLigneRepr, 1, 1,
                    {"Fonds d'investissement", reprise_holding1::Pourcent(CelluleR(partFonds, 1, 4)),
                     CelluleD(std::max(ke * partFonds / 100, 0.0), 8, 1)});
  for (int h = 11; h <= 20; ++h) {
    if (e.octets[sim_repr::Nom(h)] == 0) continue;
    const double pct = e.Nombre<float>(sim_repr::PourcentageAssocie(h));
    EcritLigneReprise(cle, kLigneRepr, 1, h - 9,
                      {TexteCelluleInterfa(e.Texte(sim_repr::Nom(h), 40)), reprise_holding1::Pourcent(CelluleR(pct, 1, 4)),
                       CelluleD(std::max(ke * pct / 100, 0.0), 8, 1)});
  }
  const double resultat = e.Nombre<float>(sim_repr::ResultatExercice);
  const double impot = ImpotSocietesReprise(FormateEntier(AnneeTravailReprise(), 4), resultat,
                                            e.Nombre<float>(sim_repr::ChiffreAffaires));
  EcritLigneReprise(
      cle, kLigneRepr, 1, 0,
      {CelluleA(e.Nombre<float>(sim_repr::ValeurCible), 8, 1), CelluleA(resultat, 8, 1),
       CelluleA(e.Nombre<float>(sim_repr::BeneficeDistribuable), 8, 1),
       reprise_holding1::Pourcent(CelluleR(e.Nombre<float>(sim_repr::Croissance), 1, 2)),
       CelluleA(e.Nombre<float>(sim_repr::ChiffreAffaires), 8, 1),
       CelluleA(e.Nombre<float>(sim_repr::FondsPropresH1), 8, 1), CelluleA(fonds, 8, 1),
       CelluleA(m.senior + m.mezzanine, 8, 1), CelluleA(ke, 8, 1), CelluleA(resultat - impot, 8, 1),
       CelluleA(impot, 8, 1)});
  EcritLigneInterfa(cle, kLigneReprPrime, 0, 0, e.Texte(sim_repr::PrimeNonConversion, 1));
  EcritLigneReprise(cle, kLigneReprEmprunt, 1, 0,
                    {CelluleA(m.senior, 8, 1), CelluleN(m.echeancesSenior, 1),
                     reprise_holding1::Pourcent(CelluleR(m.tauxSenior, 1, 2)), CelluleA(m.mezzanine, 8, 1),
                     CelluleN(m.dureeMezzanine, 1), reprise_holding1::Pourcent(CelluleR(m.coupon, 1, 2)),
                     CelluleS(m.Coupon(), 1, 0), CelluleS(m.Prime(), 1, 0),
                     reprise_holding1::Pourcent(CelluleR(m.cible, 1, 2))});
}

void EcritRentabiliteSimH1(const std::string& cleSimulation, const std::string& cle) {
  const TravailReprise* t = TravailRepriseDuJob(cleSimulation, cle);
  if (t == nullptr) return;
  const RSimRepr& e = t->etude;
  const reprise_holding1::Financement m = reprise_holding1::LitFinancement(e);
  // Without a senior loan the study has no table, mezzanine or not.
  if (!m.SeniorComplet()) return;
  EcritEcheancierAnnuelReprise(cle,
                               EmpruntReprise(m.senior, m.tauxSenior, 0, m.echeancesSenior,
                                              DonneDateDuJour(0), "32003"),
                               m.echeancesSenior);
  const bool soulte = reprise_holding1::Oui(e, sim_repr::Soulte);
  const int option = e.octets[sim_repr::OptionH1];
  std::vector<RLigneRentabiliteHolding> lignes;
  for (const bool avecPrime : {false, true}) {
    int nombre = 0;
    CalculeRentabiliteHolding(e, avecPrime, nombre, lignes, kDerniereLigneHolding, option, cle);
    for (int k = 0; k < nombre; ++k) {
      const RLigneRentabiliteHolding& l = lignes[static_cast<size_t>(k)];
      EcritLigneReprise(cle, kLigneRepr, avecPrime ? 15 : 5, k,
                        {l.Libelle, CelluleG(l.R), CelluleG(l.Q), CelluleR(l.t * 100, -1, 2) + " %",
                         CelluleG(l.D)});
      std::vector<std::string> c = {l.Libelle,     CelluleG(l.R), soulte ? "" : CelluleG(l.I),
                                    CelluleG(l.F), CelluleG(l.X), CelluleG(l.T),
                                    CelluleG(l.D), CelluleG(l.Q), CelluleG(l.T),
                                    CelluleG(l.K + l.I), CelluleG(l.E), CelluleG(l.C)};
      if (avecPrime) {
        c[2] = CelluleG(l.I);
      } else {
        c.push_back(CelluleG(m.fondsPropres));
        c.push_back(CelluleR(l.Y, 1, 2));
      }
      EcritLigneReprise(cle, kLigneRepr, avecPrime ? 13 : 3, k, c);
    }
  }
}

void PrepareImpSimH1(const std::string& cleSimulation, const std::string& cleImpression) {
  ProduitEtudeReprise(cleSimulation, cleImpression, kCodeImpressionRepriseH1,
                      {EcritEnteteImpSimH1, EcritRentabiliteSimH1});
}

}  // namespace velmora
