#include "simulations/succession/duties_computation.h"

#include <algorithm>
#include <cmath>

namespace velmora {

double PeriodeRappel(const std::string& date) {
  if (date < "20060101") return 10;
  if (date < kReforme2011) return 6;
  if (date <= kFinTransition2011) return 10;
  return 15;
}

double CalculeDroitsTranches(TranchesDroits& tranches, float& credit, float taxable) {
  TranchesDroits utilisees{};
  // A negative base (exemptions above the value) uses nothing.
  double reste = std::max(0.0, static_cast<double>(taxable));
  for (int k = 0; k < 8 && std::round(reste) != 0; ++k) {
    utilisees[k].Taux = tranches[k].Taux;
    if (reste < tranches[k].Largeur) {
      utilisees[k].Largeur = static_cast<float>(reste);
      reste = 0;
    } else {
      utilisees[k].Largeur = tranches[k].Largeur;
      reste -= tranches[k].Largeur;
    }
  }
  double brut = 0;
  for (const TrancheDroits& t : utilisees) brut += static_cast<double>(t.Largeur) * t.Taux;
  double droits = 0;
  if (brut > credit) {
    droits = brut - credit;
  } else {
    credit = static_cast<float>(brut);
  }
  tranches = utilisees;
  return droits;
}

}  // namespace velmora
