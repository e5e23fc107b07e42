// The second-death succession study of the older layout (print code
// "IMPSUCC2"): the twin of Timp_succ1_V2, its chapters drawn by the same
// bodies with the older layout's row.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "reports/current/wealth_review/second_death_report.h"
#include "reports/older/wealth_review/succession_variants.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_succ1 : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::Timp_succ1; }
  void ImprimeChapitres(const std::string& flags) override { Chapitres.ImprimeChapitres(flags); }

  ChapitresSecondDeces Chapitres{*this, kSecondDecesAncien};

 protected:
  std::string NomPiedMode1() const override { return Chapitres.NomPied(); }
};

}  // namespace velmora
