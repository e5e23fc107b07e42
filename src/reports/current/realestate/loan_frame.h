// What the two loan reports take of the real-estate family's page frame: the
// current layout's header and footer, the footer's lines written in "PIED2".
// The family's own frame, when it comes, replaces this base; the reports use
// nothing else of it.
#pragma once

#include "reports/common/current_frame.h"

namespace velmora {

class LoanReport : public CurrentLayoutReport {
 public:
  using CurrentLayoutReport::CurrentLayoutReport;

 protected:
  const char* StyleDebutPied() const override { return "PIED2"; }
  // Option fields split as the loan reports split them: blanks removed, at
  // most 64 fields; the given text, else the job's "IWTYPIMP" row.
  ChampsOptions OptionsEmprunt(const std::string& flags) const;
  // The text of the job's first row of that code and number (0: blank), or
  // empty.
  std::string TexteLigne(const std::string& code, int numero1) const;
};

}  // namespace velmora
