#include "reports/older/products/provident_projection_report.h"

#include "foundation/print_jobs/job_reader.h"
#include "reports/current/products/provident_projection_report.h"

namespace velmora {

void Timp_ProjEvolPrev::ImprimeChapitres(const std::string& flags) {
  Drapeaux drapeaux = LitDrapeaux(flags);
  // The divider page is drawn whatever its field says.
  drapeaux[kOptionPremierDrapeau] = "O";
  ExecuteChapitresAnciens(drapeaux,
                          {{0, "Evolution du capital décès",
                            [this] { ImprimeEvolutionCapitalDeces(); }, TestDrapeau::Toujours}},
                          nullptr);
}

void Timp_ProjEvolPrev::ImprimeEvolutionCapitalDeces() {
  ImprimeEvolutionCapitalDecesPrevoyance(*this, true);
}

}  // namespace velmora
