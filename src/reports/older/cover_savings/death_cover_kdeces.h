// The older temporary death cover ("IMPKDECES"): the twin of
// Timp_SimTempDec_V2, its one chapter printed whatever the flags hold.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_SimTempDec : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::Timp_SimTempDec; }
  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeParametres();
};

}  // namespace velmora
