// The edition globals the set-up fills and every subsystem reads: the
// edition code of the installation ("USER", 16 characters) and the product
// title. Declared here, below the shell, because the foundation's own
// screens read them too.
#pragma once

#include <string>

namespace velmora {

extern std::string CodeEdition;
extern std::string TitreProduit;

void ReinitialiseEdition();

// The host application the program runs as: "VELMORA" from start-up. The
// dossier print compares it with "MINTLEX", the sibling host whose general
// information and balance sheet chapters differ.
extern std::string ApplicationHote;

}  // namespace velmora
