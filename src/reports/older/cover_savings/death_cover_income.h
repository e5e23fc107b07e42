// The older death capital funding a temporary income ("IMPREVTMP"): the twin
// of Timp_SimKDCRevAut_V2, three chapters chosen by fields 4 to 6.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_SimKDCRevAut : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::Timp_SimKDCRevAut; }
  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeCapitauxAGarantir();
  void ImprimeEvolutionRevenusCourants();
  void ImprimeEvolutionRevenusConstants();
};

}  // namespace velmora
