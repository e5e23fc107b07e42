// Opening ("A01") and creating ("A02") a client dossier; both end in the
// identity window, where the client's civility, names, birth date and family
// situation (and a partner's first name and birth date) are shown and
// changed. Validating it stores the identity and makes the dossier current;
// escaping leaves the current dossier as it was.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// With `recherche`, the dossier is searched first (and, when it has asset
// simulations, chosen among them); without, the identity window of `code`
// opens at once (end of a creation). `code` receives CodeDossierCourant.
void OuvreDossierClient(std::string& code, bool recherche);

// Draws a new dossier code for the connected adviser and opens its identity
// window; the dossier exists once that window is validated.
void CreeDossierClient(std::string& code);

// The identity window loop: "RET" stores, "ESC" leaves.
void SaisitIdentiteClient(std::string_view code, std::string& reponse);

// Person 1's CLIENT and CLIPART records into their buffers; a buffer whose
// record does not exist is emptied.
void ChargeFicheClient(std::string_view code);
void AfficheIdentiteClient(std::string_view code);
// Stores the window into the household's CLIENT and CLIPART records (persons
// 1, 2 and 3 for a married couple), all together or not at all. False when
// the store failed (the user is told).
bool EnregistreIdentiteClient(std::string_view code);

}  // namespace velmora
