// The rental-investment family's registrations: its two menu modules and what
// the print wizard reads of it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace velmora {

// The menu's registration routine (the shell's), and the reader of the
// installation's print mode, which the shell owns.
using EnregistreCodeMenu = void (*)(std::string_view code, std::string_view libelle,
                                    std::function<void(std::string&)> operation);
void RegisterRealEstateModules(EnregistreCodeMenu enregistre,
                               std::function<std::string()> modeImpression);

// The wizard's simulation list shows the regimes of these tables.
void RegisterRealEstateProducers();

}  // namespace velmora
