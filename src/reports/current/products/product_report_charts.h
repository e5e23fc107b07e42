// The family's chart scripts: the savings of a single premium year by year
// (account and constant money) and the split of a contract's gain between
// the client and the taxes.
#pragma once

#include <string>
#include <vector>

#include "reports/current/products/product_report_frame.h"

namespace velmora {

class Tsimpression;

// The bars of the savings rows (cell 0 the age, cell 2 the account, cell 3
// the same in constant money); the last row's two values, as the script
// writes them, come back for the sentences under the chart.
struct GrapheEpargne {
  std::vector<std::string> script;
  std::string dernierCompte;
  std::string dernierConstant;
};
GrapheEpargne ScriptEpargneProduit(const std::vector<LigneProduit>& lignes, const Tsimpression& s);

// The pie of the net gain and the taxes (absolute values); the shares are of
// their sum, 1 when it rounds to 0.
std::vector<std::string> ScriptPartageGain(double gainNet, double impots, const Tsimpression& s);

}  // namespace velmora
