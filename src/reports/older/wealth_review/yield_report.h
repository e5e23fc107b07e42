// The yield report of the older layout ("Rendement", print code "IMPREND"):
// the twin of Timp_rend_V2.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_rend : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::Timp_rend; }
  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeRendementBiens();
};

}  // namespace velmora
