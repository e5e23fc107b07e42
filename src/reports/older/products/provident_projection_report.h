// The older provident projection ("IMPPROJP"): the twin of
// Timp_ProjEvolPrev_V2, on the person the job names; its divider and its one
// chapter are printed whatever the flags hold.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_ProjEvolPrev : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::Timp_ProjEvolPrev; }
  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeEvolutionCapitalDeces();
};

}  // namespace velmora
