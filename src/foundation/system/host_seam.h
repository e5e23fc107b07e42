// STUB until the host command bridge (EnvoieCommandeWD) is merged: the units
// of this folder send their host commands through this one function, which
// then forwards to the bridge and goes away.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

void EnvoieCommandeSysteme(std::string_view commande);

// The commands sent so far (tests), and their reset.
const std::vector<std::string>& CommandesSystemeEnvoyees();
void EffaceCommandesSysteme();

}  // namespace velmora
