// The wealth projection report ("IMPPROJECT"): cover, divider, the
// projection's parameters, seven yearly evolutions each a table and a line
// chart, and the succession duties of one or both deaths.
#pragma once

#include <string>

#include "reports/current/tax_projection/projection_steps.h"

namespace velmora {

class Timp_Projection_V2 : public ProjectionReport {
 public:
  using ProjectionReport::ProjectionReport;

  void ImprimeChapitres(const std::string& flags) override { ImprimeEtudeProjection(flags); }

 protected:
  std::string TitreProjection() const override { return "Projection patrimoniale"; }
};

}  // namespace velmora
