// The tax-shield study (print code "IMPSIMUBF"): the simulation's parameters
// and its declaration lines in seven tables of labels and amounts, each
// section with its total, the last one closed by the final result.
#pragma once

#include "reports/current/tax_projection/tax_projection_frame.h"

namespace velmora {

class Timp_SIMUBF_V2 : public TaxProjectionReport {
 public:
  using TaxProjectionReport::TaxProjectionReport;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeEtude();
};

}  // namespace velmora
