// Finding a client dossier (the search window, then the local list or, in
// network mode, the central site's), deleting one after its confirmation
// window, sending an adviser's local dossiers back to the central site, and
// two small hooks: the Z7K edition's export and the deferred-payment print.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// code: the current dossier on entry, the chosen one on exit. reponse: "ESC"
// when nothing was chosen. mode "DEL" for a deletion, "" otherwise.
void RechercheDossierClient(std::string& code, std::string& reponse, std::string_view mode);

// Menu "A03": search, confirmation, deletion.
void SupprimeDossierClient(std::string& code);

// The confirmation window and the deletion; the code is emptied on return,
// whatever the answer: the dossier is no longer current.
void ConfirmeSuppressionDossier(std::string& code);

// Prepares the CLIENT buffer of the dossier (with its profession's label)
// and makes sure its first ADRESSES record exists.
void ChargeClientSuppression(std::string_view code);

// Network mode: every local dossier of NumeroUtilisateur goes back to the
// central site and is removed locally once there (marked "X": removed
// without export; marked "3": never sent).
void RenvoieDossiersLocaux();

// The "Z7K" edition exports the dossier being left (its real dossier for a
// simulation).
void ExporteDossierEditionZ7K(std::string_view code);

}  // namespace velmora
