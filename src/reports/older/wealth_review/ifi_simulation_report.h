// The IFI simulation report of the older layout ("Simulation sur l'I.F.I.",
// print code "IMPSIMISF"): the twin of Timp_simisf_V2.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_simisf : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::Timp_simisf; }
  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeParametres();
  void ImprimeDetails();

  // The 2012 presentation: the reduction regime's wording of the details.
  bool Presentation2012 = false;
};

}  // namespace velmora
