// The adviser's identity printed on the studies (name, title, manager,
// address, telephones, e-mail), his password, and the installation's group,
// edited in the window SAICOMME; in network mode the identity is copied to
// his record on the central site.
#pragma once

#include <string>

namespace velmora {

// Menu entry: the adviser's record, or a first adviser "01" when there is
// none.
void GereConseiller(std::string& numero);
void SaisitConseiller(const std::string& numero);
// Loads the record (a new adviser starts from the cleared buffer) and turns
// a record of the older format into the current one, in memory.
void LitConseiller(const std::string& numero);
void AfficheConseiller();
void EnregistreConseiller(const std::string& numero);

// The menu code "I06" of the adviser's identity.
void RegisterUserMenuCodes();

}  // namespace velmora
