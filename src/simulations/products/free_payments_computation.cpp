#include "simulations/products/free_payments_computation.h"

#include <algorithm>
#include <cmath>

#include "calc/finance/rate_of_return.h"
#include "calc/social/savings_tax_rates.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {

namespace {

constexpr double kAbattementSeul = 4600;
constexpr double kAbattementCouple = 9200;
// After eight years the reduced rate covers the gain of the premiums within
// this threshold; the gain of those beyond bears the flat levy. Premiums
// from this date follow the rule.
constexpr double kSeuilPrimesTauxReduit = 150000;
constexpr const char* kDatePrimesPrelevementForfaitaire = "20170927";
constexpr int kDureeTauxReduit = 8;

}  // namespace

MoteurVersementsLibres::MoteurVersementsLibres(const RSimVersementsLibres& sim, bool couple)
    : sim_(sim), couple_(couple) {}

RAnneeVersementsLibres& MoteurVersementsLibres::Ligne(int a) {
  if (a < 1 || a > kLignesVersementsLibres) {
    vide_ = {};
    return vide_;
  }
  return table_[a - 1];
}

const RAnneeVersementsLibres& MoteurVersementsLibres::Ligne(int a) const {
  static const RAnneeVersementsLibres kVide{};
  return a < 1 || a > kLignesVersementsLibres ? kVide : table_[a - 1];
}

int MoteurVersementsLibres::Duree() const {
  const int d = sim_.Duree.Get();
  return d < 0 ? 0 : d > kDureeMaxVersementsLibres ? kDureeMaxVersementsLibres : d;
}

void MoteurVersementsLibres::Initialise() {
  table_.fill({});
  totaux_ = {};
}

double MoteurVersementsLibres::PlusValueRetrait(int a, double x) const {
  if (a <= 1) return 0;
  double depots = 0;
  for (int i = 1; i < a; ++i) depots += Ligne(i).Versement;
  const RAnneeVersementsLibres& avant = Ligne(a - 1);
  // Fees of 100 % leave no theoretical savings: no gain rather than a division by zero.
  if (avant.Epargne < 0 || depots <= 0 || avant.EpargneTheorique == 0) return 0;
  return x - x * depots / avant.EpargneTheorique;
}

double MoteurVersementsLibres::ImpotRetrait(int a, double x) const {
  const double g = PlusValueRetrait(a, x);
  double b = 0;
  if (a > kDureeTauxReduit) {
    if (sim_.Abattement.Get() == "O") b = couple_ ? kAbattementCouple : kAbattementSeul;
    if (sim_.Exoneration.Get() == "O") b = g;
  }
  const RAnneeVersementsLibres& l = Ligne(a);
  // The share of the gain at the reduced rate and the rate of the rest: all
  // of it, unless premiums paid under the flat levy pass the threshold.
  double partReduite = 1;
  double tauxAuDela = l.TauxImpot;
  const std::string date = sim_.DateContrat.Get();
  if (a > kDureeTauxReduit && sim_.OptionPrelevement != 1 &&
      !(CopyFrom(date, 1, 8) < kDatePrimesPrelevementForfaitaire)) {
    double primes = 0;
    for (int i = 1; i < a; ++i) primes += Ligne(i).Versement;
    if (primes > kSeuilPrimesTauxReduit) {
      partReduite = kSeuilPrimesTauxReduit / primes;
      tauxAuDela = std::max<double>(
          l.TauxImpot, TauxImpositionRachatHorsPS(date, kDureeTauxReduit, sim_.UniteCompte.Get(),
                                                  sim_.TauxPrelevement.Get(),
                                                  sim_.OptionPrelevement));
    }
  }
  // The allowance comes off the gain at the reduced rate first.
  const double reduite = g * partReduite;
  const double auDela = g - reduite;
  const double impot = std::max(reduite - b, 0.0) * l.TauxImpot +
                       std::max(auDela - std::max(b - reduite, 0.0), 0.0) * tauxAuDela;
  if (sim_.UniteCompte.Get() == "N") return impot;
  return impot + g * l.TauxPrelevementsSociaux;
}

void MoteurVersementsLibres::CalculeAnnee(int a) {
  if (a < 1 || a > kLignesVersementsLibres) return;
  RAnneeVersementsLibres& l = Ligne(a);
  const std::string date = sim_.DateContrat.Get();
  const std::string uc = sim_.UniteCompte.Get();
  l.TauxPrelevementsSociaux = TauxPrelevementsSociaux(date, a, uc);
  l.TauxImpot = TauxImpositionRachatHorsPS(date, a, uc, sim_.TauxPrelevement.Get(),
                                           sim_.OptionPrelevement);
  if (l.TauxRendement > 0)
    l.TauxRendementNet = static_cast<float>(MontantNetPrelevementsSociaux(
        static_cast<int>(l.Annee), uc, l.TauxRendement));
  else if (l.TauxRendement == 0)
    l.TauxRendementNet = 0;
  const double r = l.TauxRendementNet;
  const double m = (1.0 - l.TauxFrais) * l.Versement;
  const double retrait = l.RetraitBrut;
  double epargne = m > retrait ? (m - retrait) * (1 + r) : m - retrait;
  if (a > 1) {
    const double precedente = Ligne(a - 1).Epargne;
    if (epargne > 0) {
      epargne += (1 + r) * precedente;
    } else {
      // The balance compounds exact: only whether the account is emptied
      // is read in whole euros.
      epargne = (epargne + precedente) * (1 + r);
      const double euros = std::nearbyint(epargne);
      if (euros == std::trunc(precedente * r)) {
        epargne = 0;
      } else if (euros <= 0) {
        // The withdrawal is cut to what the account held.
        l.RetraitBrut = l.RetraitNet = static_cast<float>(std::fabs(precedente));
        epargne = 0;
      }
    }
  } else if (epargne <= 0) {
    l.RetraitBrut = l.RetraitNet = static_cast<float>(std::fabs(m));
    epargne = 0;
  }
  l.Epargne = static_cast<float>(epargne);
  l.EpargneTheorique = static_cast<float>(
      a == 1 ? m * (1 + r) : (m + Ligne(a - 1).EpargneTheorique) * (1 + r));
  const double w = std::nearbyint(l.RetraitBrut);
  if (w == 0) {
    l.RetraitNet = 0;
  } else if (w > 0) {
    l.RetraitNet = static_cast<float>(l.RetraitBrut - ImpotRetrait(a, l.RetraitBrut));
    totaux_.RetraitsBruts += l.RetraitBrut;
    totaux_.RetraitsNets += l.RetraitNet;
  }
  if (l.Versement > 0) {
    totaux_.VersementsNets += m;
    totaux_.Versements += l.Versement;
  }
}

float MoteurVersementsLibres::RetraitBrut(int a, float net) {
  RAnneeVersementsLibres& l = Ligne(a);
  double haut = 2.0 * net < 1 ? 1 : 2.0 * net;
  double bas = net;
  while (haut - bas >= 0.25 && a <= Duree()) {
    const double milieu = bas + (haut - bas) / 2;
    l.RetraitBrut = static_cast<float>(milieu);
    CalculeAnnee(a);
    if (l.RetraitBrut <= net - 10.0)
      haut = milieu;  // the account did not hold enough
    else if (l.RetraitNet > net)
      haut = milieu;
    else
      bas = milieu;
  }
  if (l.RetraitBrut < 5) l.RetraitBrut = 0;
  if (std::fabs(l.RetraitBrut - net) < 5) l.RetraitBrut = net;
  return l.RetraitBrut;
}

void MoteurVersementsLibres::CalculeTout() {
  const int duree = Duree();
  AlloueTxRdtInt();
  // No money tolerance: on a small contract 10 euros is basis points of rate.
  ParametreTxRdtInt(duree, 0, 1, 0.00001f, 0);
  Initialise();
  const int y0 = ConvertitEnEntier(CopyFrom(sim_.DateContrat.Get(), 1, 4)) - 1;
  for (int i = 1; i <= duree; ++i) {
    RAnneeVersementsLibres& l = Ligne(i);
    const float depot = sim_.Versements[i - 1].Get();
    const float retrait = sim_.RetraitsBruts[i - 1].Get();
    l.Annee = static_cast<float>(y0 + i);
    l.Versement = std::fabs(depot);
    l.RetraitBrut = std::fabs(retrait);
    l.TauxFrais = sim_.TauxFrais[i - 1].Get();
    l.TauxRendement = sim_.TauxRendement[i - 1].Get();
    CalculeAnnee(i);
    AjouteFluxTxRdtInt(i, depot - retrait);
  }
  CalculeAnnee(duree + 1);
  const double s = Ligne(duree).Epargne;
  sim_.TauxRentabilite.Set(CalculeTxRdtInt(static_cast<float>(s)));
  sim_.TauxRentabiliteNet.Set(
      CalculeTxRdtInt(static_cast<float>(s - ImpotRetrait(duree + 1, s))));
  LibereTxRdtInt();
}

double MoteurVersementsLibres::NetRetraitFinal() const {
  const int duree = Duree();
  const double s = Ligne(duree).Epargne;
  return s - ImpotRetrait(duree + 1, s);
}

}  // namespace velmora
