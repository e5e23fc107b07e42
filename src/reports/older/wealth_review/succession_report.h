// The succession study of the older layout ("Dossier successoral", print code
// "IMPSUCC"): the twin of Timp_succ_V2, its chapters drawn by the same
// bodies with the older layout's row.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "reports/current/wealth_review/succession_report.h"
#include "reports/older/wealth_review/succession_variants.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_succ : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::Timp_succ; }
  void ImprimeChapitres(const std::string& flags) override { Chapitres.ImprimeChapitres(flags); }

  ChapitresSuccession Chapitres{*this, kSuccessionAncienne};
};

}  // namespace velmora
