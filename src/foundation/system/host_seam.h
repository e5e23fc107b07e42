// STUB until the host command bridge (EnvoieCommandeWD) is merged: the units
// of this folder send their host commands through this one function, which
// then forwards to the bridge and goes away.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

void EnvoieCommandeSysteme(std::string_view commande);

// Reads a whole field of the current host window (RecupereChamp); answers
// the value the test set with FixeChampSysteme, else an empty text.
std::string RecupereChampSysteme(std::string_view champ);
void FixeChampSysteme(std::string_view champ, std::string_view valeur);

// The commands sent so far (tests), and their reset.
const std::vector<std::string>& CommandesSystemeEnvoyees();
void EffaceCommandesSysteme();

}  // namespace velmora
