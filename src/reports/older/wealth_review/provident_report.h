// The provident cover of the older layout ("Prévoyance", print code
// "IMPPREVO"): the twin of Timp_prevo_V2, each person's chapter drawn by the
// same body with the older layout's row.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "reports/current/products/provident_review_report.h"
#include "reports/older/wealth_review/retirement_variants.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_prevo : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::Timp_prevo; }
  void ImprimeChapitres(const std::string& flags) override;

  ChapitresPrevoyance Chapitres{*this, kPrevoyanceAncienne};
  // The last part of the next person chapter's outline entry, less one.
  int CompteurSignet = 1;
};

}  // namespace velmora
