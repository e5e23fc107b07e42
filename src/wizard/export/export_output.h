// What the exports need of the wizard form: the ticked pages rendered as a
// PDF file, or their RTF written to a file. The form implements it with its
// report engine; tests with recorders.
#pragma once

#include <string>

namespace velmora {

class SortieAssistant {
 public:
  virtual ~SortieAssistant() = default;
  // Builds the output report objects of the ticked pages (their RTF
  // accumulates in the form's RTF writer).
  virtual void GenereDocuments() = 0;
  // Writes the accumulated RTF document; false when the file cannot be written.
  virtual bool EnregistreRtf(const std::string& cheminNatif) = 0;
  // Renders the ticked pages to a PDF file; false when it fails.
  virtual bool GenerePdf(const std::string& cheminNatif) = 0;
  // Why the last file could not be written, naming it; empty when unknown.
  virtual std::string RaisonEchec() const { return {}; }
  // The wait page's text.
  virtual void TexteAttente(const std::string& texte) = 0;
  // Whether the documents last built print nothing at all (no study ticked,
  // or every ticked study refused): no file is made of them.
  virtual bool SortieVide() const { return false; }
};

// Tells the user, and counts the output as failed, that the file is not made
// because the print holds nothing.
void SignaleSortieVide(const std::string& cheminNatif, const std::string& nomMontre);

// The full name of an export file as the system keeps it: this machine's
// path, absolute, "." and ".." folded, in the program's Windows-1252 text.
std::string NomCompletExport(const std::string& nom);

// A failure's message followed by the file system's reason, when known.
std::string AvecRaison(const std::string& message, const std::string& raison);

// False, after telling the user and counting the output as failed, when the
// print in hand lost rows: a study missing chapters must not replace the
// earlier one.
bool ImpressionEntierePour(const std::string& cheminNatif, const std::string& nomMontre);

// False, after telling the user and counting the output as failed, when the
// name is no place for a study: a device or a file of the system's own
// folders (/dev, /proc, /sys), something there that is not a file, or a
// name holding a control character.
bool NomDeFichierPermis(const std::string& cheminNatif, const std::string& nomMontre);

// Files written by the wizard during this run; only those are opened with
// the desktop's opener or deleted again.
void RetientFichierEcrit(const std::string& cheminNatif);
bool FichierEcritParAssistant(const std::string& cheminNatif);
void OublieFichiersEcrits();

// The opener (the settings' "OPEN" program, else xdg-open) on a file the
// wizard wrote; anything else is refused.
bool OuvreFichierExporte(const std::string& cheminNatif);

}  // namespace velmora
