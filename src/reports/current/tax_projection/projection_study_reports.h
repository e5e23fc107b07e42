// The asset ("IMPPROJPAT") and budget ("IMPPROJBUD") projection reports: a
// cover page, a divider page and the projection's chapters, each chosen by
// its flag.
#pragma once

#include <string>

#include "reports/current/tax_projection/projection_steps.h"

namespace velmora {

class Timp_Proj_V2 : public ProjectionReport {
 public:
  using ProjectionReport::ProjectionReport;

  void ImprimeChapitres(const std::string& flags) override;

 protected:
  std::string TitreProjection() const override { return "Projection patrimoniale"; }
};

class Timp_Budj_V2 : public ProjectionReport {
 public:
  using ProjectionReport::ProjectionReport;

  void ImprimeChapitres(const std::string& flags) override;

 protected:
  std::string TitreProjection() const override { return "Projection budgétaire"; }
  std::string NomPiedMode1() const override;
  void EcritAvantGrapheEvolution(Tsimpression& s) override { EcritRetraites(s); }
};

}  // namespace velmora
