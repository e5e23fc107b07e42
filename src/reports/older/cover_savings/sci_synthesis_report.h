// The older synthesis of SCI acquisition studies ("IMPSYNSCI"): the twin of
// TImp_Synth_SimSCI_V2, two columns a study (the partner's cash and the
// company's), every study of the job side by side.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

class TImp_Synth_SimSCI : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::TImp_Synth_SimSCI; }
  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeSynthese();

  // The studies the job holds ("IWNBSCI").
  int NombreSimulations = 0;
};

}  // namespace velmora
