// The older dismemberment of property ("IMPSELDEMBR"): the twin of
// Timp_SelDemembr_V2. It runs the twin's driver and divider on the older
// base (its footer is the older row's); the plan's body draws the chapter
// through the older class's own row of the chapter's variants.
#pragma once

#include <string>
#include <utility>

#include "reports/common/older_frame.h"
#include "reports/current/legal_form/legal_form_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

// The current twin's description under the older class's name: the same
// outline root, divider and chapter plan.
const DescriptionTransformation& DescriptionDemembrementAncienne();

class Timp_SelDemembr : public OlderLayoutReport {
 public:
  template <class... A>
  Timp_SelDemembr(A&&... a)
      : OlderLayoutReport(std::forward<A>(a)...), Etude(*this, DescriptionDemembrementAncienne()) {}

  const char* NomClasse() const override { return classe::Timp_SelDemembr; }
  void ImprimeChapitres(const std::string& flags) override { ImprimeDocument(flags); }

  void ImprimeDocument(const std::string& flags);
  void ImprimeIntercalaire();

  EtudeTransformation Etude;
};

}  // namespace velmora
