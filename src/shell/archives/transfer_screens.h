// What the user meets when moving dossiers: the export and import entries of
// the menu, the choice of dossiers, file or folder, the loop over the chosen
// dossiers, the central site's error log, the mailing of exported archives
// and the currency conversion after importing a dossier kept in francs.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Menu entries: export modes 0 (transfer folder or central site), 1 (archive
// files), 2 (mailed archives); import modes 0 (a transfer folder's list) and
// 1 (archive files).
void LanceExportation(std::string& codeCourant, int mode);
void LanceImportation(std::string& codeCourant, int mode);

// With a non-empty `code` no window is shown and only that dossier goes.
bool ExporteDossiers(std::string_view target, std::string& code, int mode);
bool RecupereDossiersSiteCentral(std::string& reponse);
// Mode 2: `source` is the one archive named on the command line.
bool ImporteDossiers(std::string_view source, std::string& code, int mode);

// The archive named on the program's command line, imported at start-up.
bool ImporteArchiveLigneCommande(std::string_view archive);

// The menu codes of the transfers, for the menu's dispatcher.
void RegisterArchivesMenuCodes();

}  // namespace velmora
