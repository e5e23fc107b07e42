// The Z7K export: a whole dossier handed to the outside Z7K software as one
// text file per client, "QORZ7K_" + client code + ".TXT", of key;value;
// lines in blocks per section, Windows-1252, CR LF, written into a folder
// chosen once and kept in the parameter file.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace velmora {

// The export of the client key (client code + person digit), called by the
// shell when the edition is Z7K. Asks the host for the folder when none is
// set; a folder that does not exist, or holds a control character, writes
// nothing and clears the setting. False when no file was written.
bool ExporteDossierZ7K(const std::string& cleClient);

// Writes the file `nomFichier` into the native folder `dossier` for the
// client key; false when the client record or the file could not be had.
bool EcritFichierZ7K(const std::string& dossier, const std::string& nomFichier,
                     const std::string& cleClient);

// A free text made fit for a value: every ";" becomes a blank and line
// breaks go, so that no value can break its line. Designations also lose
// their ",".
std::string TexteValeurZ7K(std::string_view texte);
std::string DesignationZ7K(std::string_view texte);

// Section writers, in the file's order, on the current dossier.
void EcritSectionClientZ7K(std::ostream& f, const std::string& dossier);
void EcritSectionConjointZ7K(std::ostream& f, const std::string& dossier);
void EcritSectionFoyerZ7K(std::ostream& f, const std::string& dossier);
void EcritSectionEnfantsZ7K(std::ostream& f, const std::string& dossier);
void EcritSectionBiensZ7K(std::ostream& f, const std::string& dossier);
void EcritSectionDonationsZ7K(std::ostream& f, const std::string& dossier);
void EcritSectionDettesZ7K(std::ostream& f, const std::string& dossier);
void EcritSectionRevenusZ7K(std::ostream& f, const std::string& dossier);
void EcritSectionChargesZ7K(std::ostream& f, const std::string& dossier);
void EcritSectionNotesZ7K(std::ostream& f, const std::string& dossier);

}  // namespace velmora
