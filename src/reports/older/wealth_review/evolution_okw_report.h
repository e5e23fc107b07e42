// The OkapiWealthCo edition's evolution report in the older layout (print
// code "IMPEVOL", document "IMPEVOL1"): the twin of TImp_EvolOKW_V2.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

class TImp_EvolOKW : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::TImp_EvolOKW; }
  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeIntercalaire(const Drapeaux& drapeaux);
  void ImprimeEvolutionActif();
  void ImprimeEvolutionRepartitionPatrimoine();
  void ImprimeEvolutionSynthesePatrimoine();
  void ImprimeEvolutionRevenus();
  void ImprimeEvolutionCharges();
  void ImprimeBudgetDisponible();
};

}  // namespace velmora
