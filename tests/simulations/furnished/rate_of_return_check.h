// An independent rate of return for the tests: the rate that compounds
// yearly flows (paid at the start of their year) to a value at the end of
// the last, found in double precision by halving [-0.99, 1] two hundred
// times.
#pragma once

#include <vector>

namespace velmora::testing {

inline double TauxQuiCapitalise(const std::vector<double>& flux, double cible) {
  const auto valeur = [&](double taux) {
    double v = 0;
    for (double f : flux) v = (v + f) * (1 + taux);
    return v;
  };
  double bas = -0.99, haut = 1;
  for (int i = 0; i < 200; ++i) {
    const double milieu = (bas + haut) / 2;
    (valeur(milieu) > cible ? haut : bas) = milieu;
  }
  return (bas + haut) / 2;
}

}  // namespace velmora::testing
