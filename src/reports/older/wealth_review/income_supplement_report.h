// The income-supplement study of the older layout ("Complément de revenu",
// print code "IMPPUPP"): the twin of Timp_pupp_V2, its chapter drawn by the
// same body with the older layout's row.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "reports/current/products/income_topup_report.h"
#include "reports/older/wealth_review/retirement_variants.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_pupp : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::Timp_pupp; }
  void ImprimeChapitres(const std::string& flags) override;

  ChapitresComplement Chapitres{*this, kComplementAncien};
};

}  // namespace velmora
