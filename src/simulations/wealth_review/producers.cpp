/*
 * Makes the wealth-review chapters and the stored values they go with known to the rest of the
 * program, through one function that calls each registration in turn.
 */
#include "simulations/wealth_review/producers.h"

#include "simulations/tax_ceiling/tax_ceiling_stored_values.h"
#include "simulations/wealth_review/documents_chapter.h"
#include "simulations/wealth_review/ifi_analysis_stored_values.h"
#include "simulations/wealth_review/dossier_print.h"
#include "simulations/wealth_review/ifi_chapters.h"
#include "simulations/wealth_review/notes_chapter.h"
#include "simulations/wealth_review/simulation_headers.h"
#include "simulations/wealth_review/tax_synthesis_chapter.h"
#include "wizard/collect/producer_list.h"

namespace velmora {

void RegisterWealthReviewProducers() {
  EnregistreValeursPlafonnement();
  EnregistreValeursAnalyseIfi();
  // The chapters of the dossier print the wizard's chapter choice hands
  // over to.
  InstalleProducteursDossier();
  // The list macro receives the registering macro as its argument, so the list decides which
  // chapters are registered here. The expansion brings its own punctuation, hence no semicolon.
  VELMORA_PRODUCTEURS_BILAN(VELMORA_ENREGISTRE_PRODUCTEUR)
}

}  // namespace velmora
