#include "reports/older/realestate/loan_position_report.h"

namespace velmora {

void Timp_emp::ImprimeDocument(const std::string& flags) { Etude.ImprimeEtude(LitDrapeaux(flags)); }

}  // namespace velmora
