// The Word export of the wizard: the RTF of the ticked pages saved under a
// ".doc" name and opened in the word processor, and the list of the last
// five exported documents (sys.qor, section "DOCUMENTSWORDPDF").
#pragma once

#include <string>
#include <vector>

#include "wizard/export/export_output.h"

namespace velmora {

// Checks and completes the export name of EDT_WORD: an error text, or empty.
// Outside the filing export, a file name without extension gets ".doc" and
// ".rtf" becomes ".doc" (both tests case-sensitive).
std::string VerifieNomExportWord(std::string& nom, bool versDossimel);

// TForm1.ExporteWord: renders, checks the name, writes the file, reports,
// and starts the word processor unless `sansWord`. True when the file was written.
bool ExporteWord(bool sansWord, bool versDossimel, std::string& nom, SortieAssistant& sortie);

// "./impression.doc", or "./impression (n).doc" for the first n whose file
// does not exist yet.
std::string ProposeNomWord();

// The folder the save dialog opens on: the last one used when it can still
// be written, else the default export folder ("CHEMIN_DEFAUT") when it can,
// else the user's documents folder, or the home folder.
std::string DossierInitialSauvegarde();
// Keeps the folder of the chosen file for the next export.
void RetientDossierSauvegarde(const std::string& fichierChoisi);

// "Visualiser dans Word sans enregistrer": the name of a new viewing copy in
// the run's private work folder; the copies written before are deleted
// (those still open elsewhere stay and the numbering moves past them).
std::string NomVisualisationTemporaire();

// ---- Exported documents ----------------------------------------------------

struct TFichierWordPDF {
  std::string Nom;        // full name
  std::string DateHeure;  // "JJ/MM/AAAA HH:MM:SS"
  std::string Taille;     // bytes
  std::string Noeud;      // "[WORD] name" or "[PDF] name"
};

void AjouteDocumentRecent(const std::string& nom);
// TForm1.RemplitDocumentsRecents: the listed files that still exist; the
// keys of the others are removed.
std::vector<TFichierWordPDF> RemplitDocumentsRecents();
// The tree's hint for an entry.
std::string BulleDocument(const TFichierWordPDF& f);
// Double click: the document in the desktop's opener.
bool OuvreDocumentRecent(const TFichierWordPDF& f);

}  // namespace velmora
