#include "simulations/wealth_review/producers.h"

#include "simulations/wealth_review/documents_chapter.h"
#include "simulations/wealth_review/notes_chapter.h"
#include "wizard/collect/producer_table.h"

namespace velmora {

void RegisterWealthReviewProducers() {
  EnregistreProducteur("PrepareImpDocu", [](AppelProducteur& a) {
    PrepareImpDocu(a.cle, a.cleImpression);
  });
  EnregistreProducteur("PrepareImpNotes", [](AppelProducteur& a) {
    PrepareImpNotes(a.cle, a.cleImpression);
  });
}

}  // namespace velmora
