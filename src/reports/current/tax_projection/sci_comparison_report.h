// The comparison of two modes of acquiring the operating building (print
// code "IMPSYNCOMP"): the parameters of the comparison, then the partner's
// cash and the operating company's cash in each study, year by year, with
// their differences. The host suite writes its rows, totals included.
#pragma once

#include <string>

#include "reports/current/tax_projection/sci_comparison_variants.h"
#include "reports/current/tax_projection/tax_projection_frame.h"

namespace velmora {

class TImp_Comp_SimSCI_V2 : public TaxProjectionReport {
 public:
  using TaxProjectionReport::TaxProjectionReport;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeIntercalaire(const Drapeaux& drapeaux);
  void ImprimeTresorerieIndividuelle();
  void ImprimeTresorerieSocieteExploitation();

  RComparaisonSCI ComparaisonSCI;
};

}  // namespace velmora
