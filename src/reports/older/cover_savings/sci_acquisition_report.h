// The older SCI acquisition study ("IMPSIMSCI"): the twin of
// Timp_SimAcquisSCI_V2, the same chapters by kind of acquisition at the same
// option fields, the Talmo bands in that edition only and the heading rows
// ruled cell by cell outside it.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

// Kept from one study to the next: a job without the rows prints with the
// previous study's kind.
struct EtudeSCIAncienne {
  int type = 0;
  int codeSecondaire = 0;
  bool indexation = false;
};
extern EtudeSCIAncienne EtudeSCIAncienneCourante;

class Timp_SimAcquisSCI : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::Timp_SimAcquisSCI; }
  void ImprimeChapitres(const std::string& flags) override;
};

}  // namespace velmora
