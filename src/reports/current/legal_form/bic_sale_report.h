// A trading business (BIC) sold to a SARL ("IMPBICV").
#pragma once

#include <utility>

#include "reports/current/legal_form/legal_form_frame.h"

namespace velmora {

class Timp_BicV_V2 : public RapportTransformation {
 public:
  template <class... A>
  Timp_BicV_V2(A&&... a) : RapportTransformation("Timp_BicV_V2", std::forward<A>(a)...) {}
};

}  // namespace velmora
