// The ceiling of tax reductions of the older layout ("Simulation plafonnement
// des niches fiscales", print code "IMPSIMPNF"): the twin of Timp_pnf_V2, the
// same stored simulation computed and printed by the same bodies with the
// older layout's row.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_pnf : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::Timp_pnf; }
  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeParametres();
  void ImprimeDetails();
};

}  // namespace velmora
