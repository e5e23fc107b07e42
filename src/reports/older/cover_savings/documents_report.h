// The older documents checklist ("IMPDOCU"): the twin of
// TImp_DocAPreparer_V2 with the older list; no divider page.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

class TImp_DocAPreparer : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::TImp_DocAPreparer; }
  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeDocumentsAPreparer();
};

}  // namespace velmora
