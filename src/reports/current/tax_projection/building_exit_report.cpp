/*
 * Forwards the current layout's building exit to the shared drawing functions, passing the report
 * itself; the false argument selects the current row of differences.
 */
#include "reports/current/tax_projection/building_exit_report.h"

namespace velmora {

void TIMP_SIMMIS_V2::ImprimeChapitres(const std::string& flags) {
  ImprimeSortieImmeuble(*this, flags, Designation, false);
}

void TIMP_SIMMIS_V2::ImprimeIntercalaire(const Drapeaux& drapeaux) {
  ImprimeIntercalaireSortie(*this, drapeaux, Designation);
}

void TIMP_SIMMIS_V2::ImprimeEtude() { ImprimeEtudeSortie(*this, false); }

}  // namespace velmora
