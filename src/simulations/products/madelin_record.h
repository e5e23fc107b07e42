// A person's MADELIN record (key CODCLI, the 9-character person code): the
// legal limits, current contributions and margins by regime, and the terms
// of the proposed contract. Rates are fractions.
#pragma once

#include <string>

namespace velmora {

struct RMadelin {
  std::string CodeClient;              // item 1
  float MargesRetraite[4] = {};        // item 2: base, complementary, supplementary, Madelin
  float MargesPrevoyance[3] = {};      // item 3: base, complementary, Madelin
  float LimitesLegales[3] = {};        // item 5: retirement, provident, loss of profession
  float CotisationsActuelles[3] = {};  // item 6
  float MargesDisponibles[3] = {};     // item 7
  float Cotisations[2] = {};           // item 8: the first year's, a second printed one
  // item 9: fee, contribution growth, gross yield, annuity revaluation, first
  // contribution's fee (0: the ordinary one), yearly management fee.
  float Taux[6] = {};
  float TauxInflation = 0;              // item 11
  float CodeReversion = 0;              // item 12: 1 none, 2 60 %, 3 100 %
  float CodeTauxTechnique = 0;          // item 14: 1 to 8
  std::string ExonerationPrelevements;  // item 16: "O" the yield credited gross
  std::string DeductionIntegrale;       // item 17: "O" deducted in full
};

// The person's record; false when there is none for exactly that code.
bool LitMadelin(const std::string& codePersonne, RMadelin& m);

}  // namespace velmora
