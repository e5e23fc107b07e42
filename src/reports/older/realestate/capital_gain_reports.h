// The capital gain on selling a property, compared with placing the net
// proceeds on a single-premium life-insurance contract, in the older layout:
// a let property ("IMPPLUVAIR") and a property for the client's own use
// ("IMPPLUVAIM"). Twins of the current classes, drawn by their bodies with
// the older rows.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "reports/older/realestate/realestate_variants.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_PlusValuesImmo : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::Timp_PlusValuesImmo; }
  void ImprimeChapitres(const std::string& flags) override { ImprimeDocument(flags); }
  void ImprimeDocument(const std::string& flags);

  ChapitresPlusValue Etude{*this, kPlusValueRapportAncienne};
};

// No flag is tested: the divider page and the three chapters always print.
class Timp_PlusValuesImmoUsa : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::Timp_PlusValuesImmoUsa; }
  void ImprimeChapitres(const std::string& flags) override { ImprimeDocument(flags); }
  void ImprimeDocument(const std::string& flags);

  ChapitresPlusValue Etude{*this, kPlusValueUsageAncienne};
};

}  // namespace velmora
