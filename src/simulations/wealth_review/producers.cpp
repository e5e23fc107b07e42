#include "simulations/wealth_review/producers.h"

#include "simulations/tax_ceiling/tax_ceiling_stored_values.h"
#include "simulations/wealth_review/documents_chapter.h"
#include "simulations/wealth_review/ifi_analysis_stored_values.h"
#include "simulations/wealth_review/dossier_print.h"
#include "simulations/wealth_review/ifi_chapters.h"
#include "simulations/wealth_review/notes_chapter.h"
#include "simulations/wealth_review/simulation_headers.h"
#include "simulations/wealth_review/tax_synthesis_chapter.h"
#include "wizard/collect/producer_table.h"

namespace velmora {

void RegisterWealthReviewProducers() {
  EnregistreValeursPlafonnement();
  EnregistreValeursAnalyseIfi();
  EnregistreProducteur("PrepareImpDocu", [](AppelProducteur& a) {
    PrepareImpDocu(a.cle, a.cleImpression);
  });
  EnregistreProducteur("PrepareImpNotes", [](AppelProducteur& a) {
    PrepareImpNotes(a.cle, a.cleImpression);
  });
  EnregistreProducteur("PrepareImpPnf", [](AppelProducteur& a) {
    PrepareImpPnf(a.cle, a.exemplaires, a.drapeaux, a.cleImpression);
  });
  EnregistreProducteur("PrepareImpAssVieN", [](AppelProducteur& a) {
    PrepareImpAssVieN(a.cle, a.exemplaires, a.drapeaux, a.cleImpression);
  });
  EnregistreProducteur("AlloueSimulationIFI", [](AppelProducteur&) { AlloueSimulationIFI(); });
  EnregistreProducteur("PrepareImpSimisf", [](AppelProducteur& a) {
    PrepareImpSimisf(a.cle, a.exemplaires, a.drapeaux, a.cleImpression);
  });
  EnregistreProducteur("PrepareImpSyfi", [](AppelProducteur& a) {
    PrepareImpSyfi(a.cle, a.exemplaires, a.cleImpression);
  });
  EnregistreProducteur("LibereSimulationIFI", [](AppelProducteur&) { LibereSimulationIFI(); });
  // The dossier print the wizard's chapter choice hands over to (a.cle: the
  // dossier code).
  InstalleProducteursDossier();
  EnregistreProducteur("PrepareImpDossier", [](AppelProducteur& a) { PrepareImpDossier(a.cle); });
}

}  // namespace velmora
