// The furnished-letting study in the older layout ("IMPSIMLMP"): the
// parameters, the forecast flows, a sentence per loan, then the current
// taxation on a page of its own.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "reports/older/realestate/realestate_study.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_SimLmp : public EtudeImmobiliereAncienne {
 public:
  using EtudeImmobiliereAncienne::EtudeImmobiliereAncienne;

  const char* NomClasse() const override { return classe::Timp_SimLmp; }
  std::vector<ChapitreEtudeAncienne> Chapitres() override;

  void ImprimeParametres();

 private:
  void ImprimeTableEtude(Tsimpression& s);

  int premiereAnnee_ = 0;
};

}  // namespace velmora
