/*
 * Passes the documents checklist to the shared routines in their older layout, either as a whole
 * report or as its chapter alone.
 */
#include "reports/older/cover_savings/documents_report.h"

#include "reports/current/wealth_review/documents_report.h"

namespace velmora {

void TImp_DocAPreparer::ImprimeChapitres(const std::string& flags) {
  ImprimeRapportDocuments(*this, LitDrapeaux(flags), DispositionDocuments::Ancienne);
}

void TImp_DocAPreparer::ImprimeDocumentsAPreparer() {
  ImprimeChapitreDocuments(*this, DispositionDocuments::Ancienne);
}

}  // namespace velmora
