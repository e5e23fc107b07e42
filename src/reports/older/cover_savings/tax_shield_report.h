// The older tax-shield study ("IMPSIMUBF"): the twin of Timp_SIMUBF_V2, its
// seven tables with the older spacing and the Talmo bands in that edition
// only.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_SIMUBF : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::Timp_SIMUBF; }
  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeEtude();
};

}  // namespace velmora
