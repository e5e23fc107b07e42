// The general information of the older layout (print code "IMPGENE"): the
// twin of Timp_gene_V2, the same pages on the older frame.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "reports/current/wealth_review/general_information_report.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_gene : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::Timp_gene; }
  void ImprimeChapitres(const std::string& flags) override { pages_.ImprimeChapitres(flags); }

 private:
  PagesGenerales pages_{*this, true};
};

}  // namespace velmora
