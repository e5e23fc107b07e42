// The older wealth projection study ("IMPPROJECT"): the twin of
// Timp_Projection_V2, its cover, divider, parameters, seven evolutions and
// succession tables drawn by the same bodies with the older layout's row of
// differences (widths as drawn, Talmo bands in that edition only, the
// chart's page break at 200 mm).
#pragma once

#include <string>

#include "reports/older/cover_savings/wealth_projection_report.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_Projection : public ProjectionAncienne {
 public:
  using ProjectionAncienne::ProjectionAncienne;

  const char* NomClasse() const override { return classe::Timp_Projection; }
  void ImprimeChapitres(const std::string& flags) override { ImprimeEtudeProjection(flags); }

 protected:
  std::string TitreProjection() const override { return "Projection patrimoniale"; }
};

}  // namespace velmora
