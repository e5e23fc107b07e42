// TEMPORARY stand-ins for the wizard's units built in parallel (data
// collection, simulations list and batch, Word, PDF and mail exports, colour
// theme). Whoever lands the real routine deletes its stand-in here in the
// same commit.
#include "platform/canvas/canvas_render.h"
#include "platform/paths.h"
#include "wizard/wizard_form.h"

namespace velmora {

// Stand-in: the producers of the print code are not run; with a print code
// the wizard goes straight to the preview of the rows already written.
void TForm1::CollecteDonnees(const std::string& typeImpression) {
  if (!typeImpression.empty()) selectionmenu("sbn_etape2");
}

void TForm1::RemplitListeSimulations() {}
void TForm1::CollecteSimulationsCochees() {}
void TForm1::RemplitDocumentsRecents() {}
void TForm1::ChargeThemeCouleurs() {}
void TForm1::AppliqueThemeCouleurs() {}

void TForm1::ExporteWord(bool, bool) {
  Message(MessageKind::Error, "L'export vers Word n'est pas encore disponible dans cette version.");
}

// Stand-in: mode 0 saves the ticked pages as a PDF file; the mail and filing
// modes are not available yet.
void TForm1::ExportePdf(int mode) {
  if (mode != 0) {
    Message(MessageKind::Error, "L'envoi par mail n'est pas encore disponible dans cette version.");
    return;
  }
  selectionmenu("sbn_etape2");
  SaveDialogRequest requete{"Exporter en PDF", "impression.pdf",
                            "Documents PDF|*.pdf|Tous les fichiers|*.*"};
  std::string fichier;
  if (!SaveFile(requete, &fichier)) return;
  GenereSortie();
  if (!RenderPdf(CanevasSortie, NativePath(fichier)))
    Message(MessageKind::Error, "Le fichier " + fichier + " n'a pas pu être enregistré.");
}

}  // namespace velmora
