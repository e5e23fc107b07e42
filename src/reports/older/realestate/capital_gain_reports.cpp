#include "reports/older/realestate/capital_gain_reports.h"

namespace velmora {

void Timp_PlusValuesImmo::ImprimeDocument(const std::string& flags) {
  Etude.ImprimeEtude(LitDrapeaux(flags));
}

void Timp_PlusValuesImmoUsa::ImprimeDocument(const std::string& flags) {
  Etude.ImprimeEtude(LitDrapeaux(flags));
}

}  // namespace velmora
