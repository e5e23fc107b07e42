// The synthesis of up to four SCI acquisition studies (print code
// "IMPSYNSCI"), side by side on a landscape page: each study's yearly cash of
// the partner, its running total and the operating company's cash, then the
// totals and balances. The host suite writes its rows.
#pragma once

#include <string>

#include "reports/current/tax_projection/tax_projection_frame.h"

namespace velmora {

class TImp_Synth_SimSCI_V2 : public TaxProjectionReport {
 public:
  using TaxProjectionReport::TaxProjectionReport;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeSynthese();

  // The studies the job holds ("IWNBSCI"); the page prints the first four.
  int NombreSimulations = 0;

 protected:
  const VariantePied& VarianteDuPied() const override { return kPiedB; }
};

}  // namespace velmora
