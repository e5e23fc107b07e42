// The statement of needs of the older layout ("Etat des besoins", print code
// "IMPPRECO"): the twin of Timp_preco_V2, each person's chapter drawn by the
// same body with the older layout's row.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "reports/current/products/needs_summary_report.h"
#include "reports/older/wealth_review/retirement_variants.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_preco : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::Timp_preco; }
  void ImprimeChapitres(const std::string& flags) override;

  ChapitresBesoins Chapitres{*this, kBesoinsAnciens};
  // The last part of the next person chapter's outline entry, less one.
  int CompteurSignet = 1;
};

}  // namespace velmora
