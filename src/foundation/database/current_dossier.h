// The dossier being worked on, read by every subsystem that reads or writes a
// dossier's records.
#pragma once

#include <string>

namespace velmora {

// 9 characters: the adviser number (2), the dossier number (6) and the person.
extern std::string CodeDossierCourant;

void ReinitialiseCodeDossierCourant();

}  // namespace velmora
