// The syntheses that set a sale and a contribution study side by side: of
// a BNC practice moved into a SELARL ("IMPSELARL3"), of a BIC business moved
// into a SARL ("IMPBICS").
#pragma once

#include <utility>

#include "reports/current/legal_form/legal_form_frame.h"
#include "reports/current/legal_form/synthesis_report.h"

namespace velmora {

class Timp_Sel3_V2 : public RapportTransformation {
 public:
  template <class... A>
  Timp_Sel3_V2(A&&... a) : RapportTransformation("Timp_Sel3_V2", std::forward<A>(a)...) {
    Etude.Methodes["ImprimeSynthese"] = [this] { ImprimeSynthese(); };
  }

  void ImprimeSynthese() { ImprimeSyntheseDeClasse(*this, "Timp_Sel3_V2"); }
};

class Timp_BicS_V2 : public RapportTransformation {
 public:
  template <class... A>
  Timp_BicS_V2(A&&... a) : RapportTransformation("Timp_BicS_V2", std::forward<A>(a)...) {
    Etude.Methodes["ImprimeSynthese"] = [this] { ImprimeSynthese(); };
  }

  void ImprimeSynthese() { ImprimeSyntheseDeClasse(*this, "Timp_BicS_V2"); }
};

}  // namespace velmora
