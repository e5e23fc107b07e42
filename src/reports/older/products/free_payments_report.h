// The older free payments and withdrawals study ("IMPVLIB"): the twin of
// Timp_VerRetLib_V2, its one chapter on field 3.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_VerRetLib : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::Timp_VerRetLib; }
  void ImprimeChapitres(const std::string& flags) override;

  void ImprimeVersementsRetraits();
};

}  // namespace velmora
