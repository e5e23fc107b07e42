// The dossier's loans list as a holding's screen opens it. The real-estate
// entry owns that list (its prints go through the rental studies' services)
// and registers it here; until it does, a holding's loans cannot be opened
// and the screens leave the holding's loan flag as it stands.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// What a new loan of the holding starts with: label (30), start date
// (AAAAMMJJ, empty for none) and the holding's file ("FONCIER", "PARTICIP").
struct DefautsEmpruntBien {
  std::string libelle;
  std::string date;
  std::string fichier;
};

// The list of the loans of `cleBien`: an empty mode opens the list's own
// window, mode "1" runs inside the calling one; `nombre` is the count of the
// last listing, `reponse` the key that ended the list.
using OuvreEmpruntsBien = void (*)(const DefautsEmpruntBien& defauts, const std::string& cleBien,
                                   int16_t& nombre, const std::string& mode, std::string& reponse);
inline OuvreEmpruntsBien ListeEmpruntsBien = nullptr;

}  // namespace velmora
