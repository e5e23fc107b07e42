// Scheduled savings plans solved by trial and error on the whole
// projection. Every trial goes through the propagating setters, so the
// account is consistent after each one; the stop rules compare whole euros.
#include <algorithm>
#include <cmath>
#include <limits>

#include "simulations/products/savings_account.h"

namespace velmora {
namespace {

constexpr double kPlusPetitEssai = 0.5;  // also the savings of an emptied account
constexpr double kReductionEssai = 0.95;
constexpr double kHausseEssai = 1.05;
constexpr double kPremierEssaiCapital = 0.75;
constexpr double kVersementMaximal = 99999999;
constexpr int kAnneesMax = 100;
constexpr int kEssaisMax = 100;

// Whole euros, halves to even.
double Euros(double x) { return std::nearbyint(x); }

// The next trial once one side or both are known.
double EssaiSuivant(double tropGrand, double tropPetit, double rendements) {
  if (tropGrand > 0 && tropPetit > 0) return (tropGrand + tropPetit) / 2;
  if (tropGrand > 0) return tropGrand * (kReductionEssai - rendements);
  return tropPetit * (kHausseEssai + rendements);
}

// What a trial showed.
struct Issue {
  bool atteint = false;     // the stop rule holds
  bool tropGrand = false;
  bool tropPetit = false;
  double ecart = 0;         // euros missed, to keep the closest trial
};

// Trials bracketed by the last one found too big and the last one found too
// small. False when the search did not meet its stop rule: the account then
// holds the closest trial, or the too-big one that fell under 0.5.
template <typename Ecrit, typename Juge>
bool Encadre(double m, double rendements, int& essais, Ecrit ecrit, Juge juge) {
  double tropGrand = 0, tropPetit = 0;
  double meilleur = m, ecartMeilleur = std::numeric_limits<double>::infinity();
  for (;;) {
    ecrit(m);
    ++essais;
    const Issue r = juge(m);
    if (r.atteint) return true;
    if (r.ecart < ecartMeilleur) {
      ecartMeilleur = r.ecart;
      meilleur = m;
    }
    if (r.tropGrand) {
      tropGrand = m;
      if (tropGrand < kPlusPetitEssai) return false;  // nothing can be paid
    } else if (r.tropPetit) {
      tropPetit = m;
    }
    if (essais > kEssaisMax) {
      if (meilleur != m) ecrit(meilleur);
      return false;
    }
    m = EssaiSuivant(tropGrand, tropPetit, rendements);
  }
}

}  // namespace

void TXDAss_CompteMixte::RemetRetraitsNetsAZero() {
  for (int a = 1; a <= NombreAnnees(); ++a) SetRetraitNetDemande(a, 0);
}

void TXDAss_CompteMixte::EcritVersementsEssai(int dernier, bool versementUnique, double m) {
  for (int a = 1; a <= dernier; ++a) {
    const double d = versementUnique ? (a == 1 ? m : 0) : 2 * GetVersementComplementaire(a) + m;
    SetVersementAnnuel(a, d);
  }
}

void TXDAss_CompteMixte::CalculeRetraitsProgrammes(double montant, double nbAnnees) {
  essais_ = 0;
  planAjuste_ = true;
  if (NombreAnnees() <= 0) return;
  RemetRetraitsNetsAZero();
  if (montant != 0 && nbAnnees != 0) return;

  if (nbAnnees == 0) {
    SetRetraitNetDemande(NombreAnnees(), montant);
    while (GetEpargne(NombreAnnees()) > kPlusPetitEssai && NombreAnnees() < kAnneesMax) {
      SetNombreAnnees(NombreAnnees() + 1);
      SetRetraitNetDemande(NombreAnnees(), montant);
    }
    return;
  }

  const int N = NombreAnnees();
  const int n = static_cast<int>(Euros(nbAnnees));
  const double rendements = GetRendementEuro(N) + GetRendementUC(N);
  const auto ecrit = [&](double m) {
    for (int a = std::max(N - n + 1, 1); a <= N; ++a) SetRetraitNetDemande(a, m);
  };
  planAjuste_ = Encadre(GetEpargne(N) / N, rendements, essais_, ecrit, [&](double m) {
    const double eN = Euros(GetEpargne(N));
    const double eAvant = Euros(GetEpargne(N - 1));
    const double rN = Euros(GetRetraitNet(N));
    // A net solved within 0.5 may round one euro off the amount asked:
    // only a larger miss means the last year paid less.
    const double manque = Euros(m) - rN;
    Issue r;
    r.atteint = eN == 0 && eAvant > 0 && std::fabs(manque) <= 1;
    // Too big: the account ran out before the last year, or it paid less.
    r.tropGrand = (eN == 0 && eAvant == 0) || manque > 1;
    r.tropPetit = eN != 0;
    r.ecart = std::fabs(eN) + std::fabs(Euros(m) - rN);
    return r;
  });
}

void TXDAss_CompteMixte::CalculeVersementsNecessaires(int32_t nbAnneesRetrait,
                                                      bool versementUnique, double cible) {
  essais_ = 0;
  planAjuste_ = true;
  const int N = NombreAnnees();
  if (N <= 0) return;
  RemetRetraitsNetsAZero();
  // The plan pays the target in whole euros: a target with cents could
  // never equal a rounded net.
  const double cibleEuros = Euros(cible);

  if (nbAnneesRetrait == 0) {
    const double rendements = GetRendementEuro(N) + GetRendementUC(N);
    const auto ecrit = [&](double m) {
      EcritVersementsEssai(N - 1, versementUnique, m);
      SetVersementAnnuel(N, 0);
      SetRetraitNetDemande(N, cibleEuros);
    };
    planAjuste_ = Encadre(kPremierEssaiCapital * cible / N, rendements, essais_, ecrit,
                          [&](double) {
                            const double eN = Euros(GetEpargne(N));
                            const double rN = Euros(GetRetraitNet(N));
                            Issue r;
                            r.atteint = rN == cibleEuros && eN == 0;
                            r.tropGrand = eN > 0;
                            r.tropPetit = rN < cibleEuros;
                            r.ecart = std::fabs(eN) + std::fabs(rN - cibleEuros);
                            return r;
                          });
    return;
  }

  // The withdrawal years lie inside the projection.
  const int n = std::clamp(static_cast<int>(nbAnneesRetrait), 1, N);
  const int premier = N - n + 1;
  double bas = 0, haut = kVersementMaximal;
  double m = (bas + haut) / 2;
  for (;;) {
    EcritVersementsEssai(premier - 1, versementUnique, m);
    SetVersementAnnuel(premier, 0);
    // Cleared without recomputing, so that the next setter carries the
    // target over every withdrawal year.
    for (int a = premier; a <= N; ++a)
      Annees[static_cast<size_t>(a)].RetraitNet = Annees[static_cast<size_t>(a)].RetraitNetVise = 0;
    SetRetraitNetDemande(premier, cibleEuros);
    ++essais_;
    const double eN = Euros(GetEpargne(N));
    const double rN = Euros(GetRetraitNet(N));
    const bool atteint = rN >= cibleEuros && eN < 1;
    if (eN > 1) haut = m;
    else if (rN < cibleEuros) bas = m;
    if (atteint) return;
    if (haut - bas <= 1 || essais_ > kEssaisMax) break;
    m = (bas + haut) / 2;
  }
  planAjuste_ = false;
}

}  // namespace velmora
