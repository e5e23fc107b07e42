// An independent rate of return for the tests: the rate that compounds
// yearly flows (paid at the start of their year) to a value at the end of
// year `terme` (the last by default; flows after it are brought back to
// it), found in double precision by halving [-0.99, 1] two hundred times.
#pragma once

#include <cmath>
#include <vector>

namespace velmora::testing {

inline double TauxQuiCapitalise(const std::vector<double>& flux, double cible, int terme = -1) {
  const int n = static_cast<int>(flux.size());
  const int t = terme < 0 ? n : terme;
  const auto valeur = [&](double taux) {
    double v = 0;
    for (int p = 0; p < n; ++p) v += flux[static_cast<size_t>(p)] * std::pow(1 + taux, t - p);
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
