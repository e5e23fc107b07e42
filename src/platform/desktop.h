// Documents and web pages handed to the desktop, as the Windows shell's
// "Open" verb did: the opener (xdg-open unless the settings' "Programs"
// section names "OPEN") is started with the target as its one argument,
// never through a shell, and not waited for.
#pragma once

#include <functional>
#include <string>

namespace velmora {

// False when no opener could be started.
bool OpenWithDesktop(const std::string& target);

// Tests and scripted runs: every target goes to `opener` instead (an empty
// function restores the desktop).
void SetDesktopOpener(std::function<bool(const std::string&)> opener);

}  // namespace velmora
