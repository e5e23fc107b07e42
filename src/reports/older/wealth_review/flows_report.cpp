#include "reports/older/wealth_review/flows_report.h"

#include "reports/current/wealth_review/flows_report.h"
#include "reports/older/wealth_review/review_variants.h"

namespace velmora {

void Timp_flux::ImprimeChapitres(const std::string& flags) {
  ExecuteChapitresAnciens(
      LitDrapeaux(flags),
      {Chapitre(3, "Revenus", [this] { ImprimeRevenus(); }),
       Chapitre(4, "Charges", [this] { ImprimeCharges(); }),
       Chapitre(5, "Budget disponible", [this] { ImprimeBudgetDisponible(); })},
      [](const Drapeaux& d) { return UnDrapeauOui(d, 2, 5); });
}

void Timp_flux::ImprimeRevenus() { CorpsRevenusFlux(*this, kFluxAncien); }
void Timp_flux::ImprimeCharges() { CorpsChargesFlux(*this, kFluxAncien); }
void Timp_flux::ImprimeBudgetDisponible() { CorpsBudgetFlux(*this, kFluxAncien); }

}  // namespace velmora
