// TEMPORARY: routines of the users and dossiers modules that the start-up and
// the menu call, declared here until their owners land them in their own
// headers. Each owner removes its declarations here and its stand-ins from
// pending_services.cpp in the commit that lands the real routine.
#pragma once

#include <string>

namespace velmora {

// Dossiers: the adviser's local dossiers back to the central site.
void RenvoieDossiersLocaux();

}  // namespace velmora
