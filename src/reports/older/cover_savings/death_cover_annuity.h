// The older death capital funding a life annuity ("IMPREVIAG"): the twin of
// Timp_SimKDCViag_V2, two chapters chosen by fields 4 and 5.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_SimKDCViag : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::Timp_SimKDCViag; }
  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeCapitauxAGarantir();
  void ImprimeEvolutionRentes();
};

}  // namespace velmora
