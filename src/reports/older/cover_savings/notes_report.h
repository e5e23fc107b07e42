// The older notes ("IMPNOTES"): the twin of Timp_Notes_V2, its divider and
// chapter drawn by the same routines with the older spacing.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_Notes : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::Timp_Notes; }
  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeNotes();
};

}  // namespace velmora
