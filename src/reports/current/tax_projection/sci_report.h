// The SCI acquisition study of the current layout (print code "IMPSIMSCI").
#pragma once

#include <string>

#include "reports/current/tax_projection/sci_acquisition_variants.h"
#include "reports/current/tax_projection/tax_projection_frame.h"

namespace velmora {

class Timp_SimAcquisSCI_V2 : public TaxProjectionReport {
 public:
  using TaxProjectionReport::TaxProjectionReport;

  void ImprimeChapitres(const std::string& flags) override;

  // Read from the job by the driver; a job without the rows keeps these.
  int TypeSimulationSCI = 0;
  int CodeSecondaireSCI = 0;
  bool IndexationValeurLocativeSCI = false;
};

}  // namespace velmora
