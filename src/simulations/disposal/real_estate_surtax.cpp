#include "simulations/disposal/real_estate_surtax.h"

#include "foundation/database/current_dossier.h"

namespace velmora {

namespace {

constexpr int kPremiereAnneeSurtaxe = 2013;

// Each rate applies to the whole gain above its floor; over the first
// 10 000 euros above the floor the amount is smoothed so that it meets the
// next flat rate at floor + 10 000 instead of jumping there.
struct TrancheSurtaxe {
  double plancher;  // the gain must exceed it
  double taux;
  double lissage;   // coefficient of (floor + 10 000 - gain)
};

constexpr TrancheSurtaxe kTranchesSurtaxe[] = {
    {50000.0, 0.02, 1.0 / 20.0},
    {100000.0, 0.03, 1.0 / 10.0},
    {150000.0, 0.04, 15.0 / 100.0},
    {200000.0, 0.05, 20.0 / 100.0},
    {250000.0, 0.06, 25.0 / 100.0},
};

constexpr double kLargeurLissageSurtaxe = 10000.0;

}  // namespace

double CalculeTaxePlusValueElevee(double plusValue, int anneeCession) {
  if (anneeCession < kPremiereAnneeSurtaxe) return 0.0;
  const TrancheSurtaxe* tranche = nullptr;
  // Bounds are inclusive above: a gain of exactly 60 000 is still smoothed,
  // and one cent above it is taxed flat, so no gain falls between the
  // published whole-euro brackets; likewise any gain above 50 000 is taxed.
  for (const TrancheSurtaxe& t : kTranchesSurtaxe)
    if (plusValue > t.plancher) tranche = &t;
  if (tranche == nullptr) return 0.0;
  const long double g = plusValue;
  long double taxe = static_cast<long double>(tranche->taux) * g;
  const long double borneLissage = tranche->plancher + kLargeurLissageSurtaxe;
  if (g <= borneLissage) taxe -= (borneLissage - g) * static_cast<long double>(tranche->lissage);
  return taxe > 0 ? static_cast<double>(taxe) : 0.0;
}

double CalculeTaxePlusValueEleveeCedants(double plusValue, int anneeCession, int cedants) {
  if (cedants <= 1) return CalculeTaxePlusValueElevee(plusValue, anneeCession);
  return cedants * CalculeTaxePlusValueElevee(plusValue / cedants, anneeCession);
}

int CedantsMenage() { return SituationCouple == 1 || SituationCouple == 2 ? 2 : 1; }

}  // namespace velmora
