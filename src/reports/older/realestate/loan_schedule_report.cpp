#include "reports/older/realestate/loan_schedule_report.h"

namespace velmora {

void Timp_AmortiEmp::ImprimeDocument(const std::string& flags) {
  Etude.ImprimeEtude(LitDrapeaux(flags));
}

}  // namespace velmora
