// The older comparison of two modes of acquiring the operating building
// ("IMPSYNCOMP"): the twin of TImp_Comp_SimSCI_V2, its tables with the Talmo
// bands in that edition only.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "reports/current/tax_projection/sci_comparison_variants.h"
#include "wizard/report_class_list.h"

namespace velmora {

class TImp_Comp_SimSCI : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::TImp_Comp_SimSCI; }
  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeIntercalaire(const Drapeaux& drapeaux);
  void ImprimeTresorerieIndividuelle();
  void ImprimeTresorerieSociete();

  // Read by each report from its own rows.
  RComparaisonSCI ComparaisonSCI;
};

}  // namespace velmora
