// The assets report's summary: the asset and liability rows added up by
// family and holder, and the chart scripts drawn from those sums.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "reports/common/chart_script.h"

namespace velmora {

class Tsimpression;

// Sums by line (asset families 0 to 8, their total at 9, liability families
// from 10, their total at the last line) and by holder (client, partner,
// joint, and all of them).
struct TotauxPatrimoine {
  static constexpr int kLignesMax = 20;
  int nombreLignes = 0;  // 17 in the breakdown, 20 in the synthesis
  std::array<std::array<double, 4>, kLignesMax> lignes{};
  double actif = 0;
  double passif = 0;

  int LigneTotalActif() const { return 9; }
  int LigneTotalPassif() const { return nombreLignes - 1; }
  double Montant(int ligne) const { return lignes[static_cast<size_t>(ligne)][3]; }
};

// Adds the job's asset rows, then its liability rows. A row whose family
// would land on a total line or outside the lines counts on "Biens divers"
// (assets) or "Dettes et engagements" (liabilities), and is reported.
TotauxPatrimoine SommePatrimoine(const std::string& cleInterfa, int nombreLignes);

// The lines every bar chart of the family opens with, up to the outline.
ScriptGraphe DebutHistogramme(const std::string& dimensions);

// The chart values are in thousands once either total reaches 50 000 000.
bool GrapheEnMilliers(const TotauxPatrimoine& t);

// The bar chart of the gross assets by holder (breakdown).
std::vector<std::string> ScriptRepartition(const TotauxPatrimoine& t, const Tsimpression& s,
                                           const std::string& client,
                                           const std::string& conjoint);
// The pie chart of the gross assets by family (synthesis).
std::vector<std::string> ScriptCamembertActif(const TotauxPatrimoine& t, const Tsimpression& s);
// The bars of assets, liabilities and net position (synthesis).
std::vector<std::string> ScriptActifNet(const TotauxPatrimoine& t, const Tsimpression& s);

}  // namespace velmora
