// The older deferred and split payment of donation duties ("IMPPDIFF"): the
// twin of Timp_PayDiffere_V2. Its divider and chapter pass unless their
// field is "N".
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_PayDiffere : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::Timp_PayDiffere; }
  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeEcheancier();
};

}  // namespace velmora
