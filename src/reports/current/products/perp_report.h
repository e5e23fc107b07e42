// The PERP study of one person ("IMPPERP"): the deduction ceilings, then the
// chapters it shares with the Madelin study.
#pragma once

#include <string>
#include <vector>

#include "reports/current/products/retirement_plan_variants.h"

namespace velmora {

class Timp_SimPERP_V2 : public RapportPlanRetraite {
 public:
  Timp_SimPERP_V2(const std::string& codeDocument, const std::string& cleDossier,
                  const std::string& codeClient, std::vector<std::string>* signets,
                  RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  void ImprimePlafondDeduction();
};

// The deduction ceilings under the person's name, drawn on either layout's
// report.
void ImprimePlafondDeductionPERP(LayoutReport& r, bool ancienne, const PersonnePlan& p);

}  // namespace velmora
