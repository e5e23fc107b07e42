#include "reports/older/cover_savings/deferred_payment_report.h"

#include "reports/current/business/deferred_payment_report.h"

namespace velmora {

void Timp_PayDiffere::ImprimeChapitres(const std::string& flags) {
  // Without a flag text the option row's fields 3 and 4 hold the duties and
  // the date, never "N": the divider and the chapter then print.
  Drapeaux drapeaux = LitDrapeaux(flags);
  if (drapeaux[kOptionPremierDrapeau] != "N") drapeaux[kOptionPremierDrapeau] = "O";
  ExecuteChapitresAnciens(drapeaux,
                          {{0, "Echéancier", {}, TestDrapeau::Toujours},
                           {kOptionPremierDrapeau + 1, "", [this] { ImprimeEcheancier(); },
                            TestDrapeau::SaufNon}},
                          nullptr);
}

void Timp_PayDiffere::ImprimeEcheancier() {
  ImprimeEcheancierPaiementDiffere(*this, DispositionPaiementDiffere::Ancienne);
}

}  // namespace velmora
