// The older free payments ending in a life annuity ("IMPVLIBRV", document
// code "IMPVLIB"): the twin of Timp_VerLibRtViag_V2, its three chapters each
// on its own flag.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_VerLibRtViag : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::Timp_VerLibRtViag; }
  void ImprimeChapitres(const std::string& flags) override;

  void ImprimeVersementsLibres();
  void ImprimeRentesViageres();
  void ImprimeArticle158();
};

}  // namespace velmora
