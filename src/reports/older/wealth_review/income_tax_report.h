// The income-tax report of the older layout ("L'Impôt sur le revenu", print
// code "IMPIRPP"): the twin of Timp_bilan_ir_V2, its summary and analysis
// drawn by the same bodies with the older layout's row.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_bilan_ir : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::Timp_bilan_ir; }
  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeResume();
  void ImprimeAnalyseImpot();
};

}  // namespace velmora
