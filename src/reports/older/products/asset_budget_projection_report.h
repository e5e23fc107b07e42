// The older asset and budget projection ("IMPPROJ"): the twin of
// Timp_ProjBienBudg_V2. Its divider and three chapters print whatever the
// flags say; the estate and budget chapters are the twin's, the chart of
// the available budget is the older layout's own.
#pragma once

#include <string>
#include <vector>

#include "reports/common/older_frame.h"
#include "reports/current/wealth_review/projection_report.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_ProjBienBudg : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::Timp_ProjBienBudg; }
  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeEvolutionPatrimoine();
  void ImprimeEvolutionBudget();
  void ImprimeHypotheseBudgetDisponible();

  // Read by the driver before the divider.
  FoyerProjection Foyer;
};

// The chart's script: one point per year of the study, the years without
// their row at zero with no label; odd years labelled by their last two
// digits, a retirement year "R".
std::vector<std::string> ScriptBudgetDisponibleAncien(const std::string& cle,
                                                      const FoyerProjection& foyer,
                                                      const Tsimpression& s);

}  // namespace velmora
