// The tax of one year from the household figures a study has typed for it
// (taxable income, parts, reductions, flat-rate tax, credits, levies), as
// the studies that let the adviser give them year by year compute it.
#pragma once

#include <string>

namespace velmora {

struct ImpotAnneeSaisie {
  double RevenuImposable = 0;
  float NombreParts = 0;  // 0: counted from the household
  double Reductions = 0;
  double ImpotProportionnel = 0;
  double Imputations = 0;
  double Prelevements = 0;  // the social levies, taken as the CSG share
};

// CalculImpot cleared and filled from the figures, then the gross and the
// net tax of that campaign year; the results are read from CalculImpot.
void CalculeImpotAnneeSaisie(const std::string& client, const std::string& annee,
                             const ImpotAnneeSaisie& saisie);

}  // namespace velmora
