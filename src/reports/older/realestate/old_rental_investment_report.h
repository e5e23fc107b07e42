// The oldest rental-investment study in the older layout ("IMPVELMIR"): the
// parameters beside their works, the loans as paragraphs, the forecast
// flows, then the current land income and taxation on a page of their own.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "reports/older/realestate/realestate_study.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_SimAcquisImmo : public EtudeImmobiliereAncienne {
 public:
  using EtudeImmobiliereAncienne::EtudeImmobiliereAncienne;

  const char* NomClasse() const override { return classe::Timp_SimAcquisImmo; }
  std::vector<ChapitreEtudeAncienne> Chapitres() override;

  void ImprimeParametres();

 private:
  void ImprimeTableEtude(Tsimpression& s);
  void ImprimeTravauxEtDeficits(Tsimpression& s);
  void ImprimeActuels(Tsimpression& s);

  int premiereAnnee_ = 0;
};

}  // namespace velmora
