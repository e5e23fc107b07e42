// The position of the household's loans at a date in the older layout
// ("IMPEMPR"): the twin of Timp_emp_V2, drawn by its bodies with the older
// row (holders by their designations, band rows in Talmo only).
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "reports/older/realestate/realestate_variants.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_emp : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::Timp_emp; }
  void ImprimeChapitres(const std::string& flags) override { ImprimeDocument(flags); }
  void ImprimeDocument(const std::string& flags);

  SituationEmprunts Etude{*this, kSituationEmpruntsAncienne};
};

}  // namespace velmora
