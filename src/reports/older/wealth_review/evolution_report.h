// The estate evolution report of the older layout (print code "IMPEVOL"):
// the twin of Timp_evol1_V2.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "reports/current/wealth_review/evolution_report.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_evol1 : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::Timp_evol1; }
  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeIntercalaire(const Drapeaux& drapeaux);
  void ImprimeEvolutionBiens();
  void ImprimeEvolutionBudgetDisponible();
  // 0 both persons, 1 the partner only, 2 the client only, 3 none.
  void ImprimeComparatifSuccessoral(int modeSuccession);

  // Set by the divider, which always runs; no chapter prints the words.
  std::string CiviliteClient;
  std::string CiviliteConjoint;
  bool FoyerEnCouple = false;
  std::string DateSituationSimulee;          // AAAAMMJJ
  std::string DateSituationSimuleeAffichee;  // JJ-MM-AAAA
  std::string LibelleSituationSimulee;

 private:
  SituationEvolution Situation() const;
};

}  // namespace velmora
