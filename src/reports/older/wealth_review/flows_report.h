// The flows report of the older layout ("LES FLUX", print code "IMPFLUX"):
// the twin of Timp_flux_V2.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_flux : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::Timp_flux; }
  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeRevenus();
  void ImprimeCharges();
  void ImprimeBudgetDisponible();
};

}  // namespace velmora
