// The furnished-rental and company-property family's registrations: the
// furnished-rental module of the menu and the producers of print rows.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace velmora {

// The menu's registration routine (the shell's), and the reader of the
// installation's print mode, which the shell owns.
using EnregistreCodeMenuMeuble = void (*)(std::string_view code, std::string_view libelle,
                                          std::function<void(std::string&)> operation);
void RegisterFurnishedModules(EnregistreCodeMenuMeuble enregistre,
                              std::function<std::string()> modeImpression);

void RegisterFurnishedProducers();

}  // namespace velmora
