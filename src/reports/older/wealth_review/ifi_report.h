// The IFI report of the older layout ("Impôt sur la fortune immobilière",
// print code "IMPISF"): the twin of Timp_isf_V2, its detail and analysis
// drawn by the same bodies with the older layout's row.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "reports/current/wealth_review/tax_reports.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_isf : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::Timp_isf; }
  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeDetailCalcul();
  void ImprimeAnalyseImpot();

  // The dossier's "ANAISFAN" record for the whole report (zeros without one).
  RSimAnalyseISF AnalyseISF{};
};

}  // namespace velmora
