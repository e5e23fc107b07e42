// The dismemberment of property ("IMPSELDEMBR"): bare ownership and
// usufruct valued by the tax scale and economically. No cover page; its one
// flag asks for the divider and its chapter.
#pragma once

#include <utility>

#include "reports/current/legal_form/dismemberment_chapter.h"
#include "reports/current/legal_form/legal_form_frame.h"

namespace velmora {

class Timp_SelDemembr_V2 : public RapportTransformation {
 public:
  template <class... A>
  Timp_SelDemembr_V2(A&&... a)
      : RapportTransformation("Timp_SelDemembr_V2", std::forward<A>(a)...) {
    Etude.Methodes["ImprimeDemembrement"] = [this] { ImprimeDemembrement(); };
  }

  void ImprimeDemembrement() { ImprimeDemembrementDeClasse(*this, "Timp_SelDemembr_V2"); }
};

}  // namespace velmora
