#include "reports/older/wealth_review/ifi_simulation_report.h"

#include "reports/current/wealth_review/ifi_simulation_report.h"
#include "reports/current/wealth_review/tax_reports.h"
#include "reports/older/wealth_review/review_variants.h"

namespace velmora {

void Timp_simisf::ImprimeChapitres(const std::string& flags) {
  Presentation2012 = RegimeReductionIfi(CleInterfa);
  const Drapeaux drapeaux = LitDrapeaux(flags);
  const GardeCodeDossier garde;
  ExecuteChapitresAnciens(drapeaux,
                          ChapitresSimulationIfi([this] { ImprimeParametres(); },
                                                 [this] { ImprimeDetails(); }),
                          DiviseurSimulationIfi);
}

void Timp_simisf::ImprimeParametres() { CorpsParametresSimulationIfi(*this, kSimulationIfiAncienne); }
void Timp_simisf::ImprimeDetails() { CorpsDetailsSimulationIfi(*this, Presentation2012, kSimulationIfiAncienne); }

}  // namespace velmora
