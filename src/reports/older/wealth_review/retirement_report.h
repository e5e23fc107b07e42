// The retirement chapter of the older layout ("La retraite", print code
// "IMPRETRA"): the twin of Timp_retraite_V2, its chapters drawn by the same
// bodies with the older layout's row.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "reports/current/products/retirement_report.h"
#include "reports/older/wealth_review/retirement_variants.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_retraite : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::Timp_retraite; }
  void ImprimeChapitres(const std::string& flags) override;

  ChapitresRetraite Chapitres{*this, kRetraiteAncienne};
};

}  // namespace velmora
