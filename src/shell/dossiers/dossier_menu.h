// The menu codes of the dossier screens: "A01" opens a dossier, "A02"
// creates one, "A03" deletes one.
#pragma once

namespace velmora {

void RegisterDossierMenuCodes();

}  // namespace velmora
