// The amortisation table of one loan in the older layout ("IMPEMPR1"): the
// twin of Timp_AmortiEmp_V2, drawn by its bodies with the older row. Its
// chapter prints whatever the flags say.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "reports/older/realestate/realestate_variants.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_AmortiEmp : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::Timp_AmortiEmp; }
  void ImprimeChapitres(const std::string& flags) override { ImprimeDocument(flags); }
  void ImprimeDocument(const std::string& flags);

  AmortissementEmprunt Etude{*this, kAmortissementEmpruntAncien};
};

}  // namespace velmora
