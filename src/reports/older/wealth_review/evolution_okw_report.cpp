#include "reports/older/wealth_review/evolution_okw_report.h"

#include "reports/current/wealth_review/evolution_okw_report.h"
#include "reports/older/wealth_review/evolution_variants.h"

namespace velmora {

void TImp_EvolOKW::ImprimeChapitres(const std::string& flags) {
  const Drapeaux d = LitDrapeaux(flags);
  // The divider always runs; it prints its page only when field 2 asks.
  ImprimeIntercalaire(d);
  ExecuteChapitresAnciens(d,
                          {Chapitre(3, "", [this] { ImprimeEvolutionActif(); }),
                           Chapitre(4, "", [this] { ImprimeEvolutionRepartitionPatrimoine(); }),
                           Chapitre(5, "", [this] { ImprimeEvolutionSynthesePatrimoine(); }),
                           Chapitre(6, "", [this] { ImprimeEvolutionRevenus(); }),
                           Chapitre(7, "", [this] { ImprimeEvolutionCharges(); }),
                           Chapitre(8, "", [this] { ImprimeBudgetDisponible(); })},
                          [](const Drapeaux&) { return false; });
}

void TImp_EvolOKW::ImprimeIntercalaire(const Drapeaux& d) {
  IntercalaireEvolutionOkw(*this, d, kEvolutionOkwAncienne);
}
void TImp_EvolOKW::ImprimeEvolutionActif() { CorpsEvolutionActif(*this, kEvolutionOkwAncienne); }
void TImp_EvolOKW::ImprimeEvolutionRepartitionPatrimoine() {
  CorpsEvolutionRepartition(*this, kEvolutionOkwAncienne);
}
void TImp_EvolOKW::ImprimeEvolutionSynthesePatrimoine() {
  CorpsEvolutionSynthese(*this, kEvolutionOkwAncienne);
}
void TImp_EvolOKW::ImprimeEvolutionRevenus() { CorpsEvolutionRevenus(*this, kEvolutionOkwAncienne); }
void TImp_EvolOKW::ImprimeEvolutionCharges() { CorpsEvolutionCharges(*this, kEvolutionOkwAncienne); }
void TImp_EvolOKW::ImprimeBudgetDisponible() { CorpsEvolutionBudget(*this, kEvolutionOkwAncienne); }

}  // namespace velmora
