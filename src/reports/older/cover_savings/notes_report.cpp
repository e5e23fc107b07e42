/*
 * Prints the older notes: fonts first, then the divider, then the chapter.
 */
#include "reports/older/cover_savings/notes_report.h"

#include "reports/current/wealth_review/notes_report.h"

namespace velmora {

void Timp_Notes::ImprimeChapitres(const std::string& flags) {
  Tsimpression s(this);
  s.ChargePolices();
  ImprimeIntercalaireNotes(*this, LitDrapeaux(flags));
  // Tested after the divider, so a page is opened only if one is still required.
  if (NouvellePageRequise) NouvellePageChapitre(s);
  ImprimeNotes();
}

void Timp_Notes::ImprimeNotes() { ImprimeChapitreNotes(*this, DispositionNotes::Ancienne); }

}  // namespace velmora
