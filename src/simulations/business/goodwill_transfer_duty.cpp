#include "simulations/business/goodwill_transfer_duty.h"

#include <algorithm>
#include <limits>

namespace velmora {

namespace {

constexpr double kFranchise = 23000;

struct TrancheDroitsFonds {
  double Plafond;      // upper bound of the bracket
  double Etat;         // CGI art. 719
  double Departement;  // art. 1595
  double Commune;      // art. 1584
};

// Scale of the law of 4 August 2008 (art. 64): 3 % up to 200 000, 5 % above.
constexpr TrancheDroitsFonds kBaremeDepuis2008[] = {
    {kFranchise, 0, 0, 0},
    {107000, 0.02, 0.006, 0.004},
    {200000, 0.006, 0.014, 0.01},
    {std::numeric_limits<double>::infinity(), 0.026, 0.014, 0.01},
};
constexpr char kDebutBaremeDepuis2008[] = "20080806";

constexpr double kTauxAvant2008 = 0.05;

}  // namespace

double GoodwillTransferDuty(const std::string& date, double prix) {
  if (date < kDebutBaremeDepuis2008) return prix > kFranchise ? kTauxAvant2008 * (prix - kFranchise) : 0;
  double droits = 0;
  double bas = 0;
  for (const TrancheDroitsFonds& t : kBaremeDepuis2008) {
    if (prix <= bas) break;
    droits += (std::min(prix, t.Plafond) - bas) * (t.Etat + t.Departement + t.Commune);
    bas = t.Plafond;
  }
  return droits;
}

}  // namespace velmora
