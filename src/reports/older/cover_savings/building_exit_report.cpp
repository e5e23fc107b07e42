/*
 * Passes the chapters, the divider and the whole study to the shared building-exit routines, the
 * first two with Designation.
 */
#include "reports/older/cover_savings/building_exit_report.h"

namespace velmora {

void TIMP_SIMMIS::ImprimeChapitres(const std::string& flags) {
  ImprimeSortieImmeuble(*this, flags, Designation, true);
}

void TIMP_SIMMIS::ImprimeIntercalaire(const Drapeaux& drapeaux) {
  ImprimeIntercalaireSortie(*this, drapeaux, Designation);
}

void TIMP_SIMMIS::ImprimeEtude() { ImprimeEtudeSortie(*this, true); }

}  // namespace velmora
