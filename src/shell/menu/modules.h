// The modules that answer menu codes register here: the program's start
// (and tests) call RegisterShellModules once, before the menu loop.
#pragma once

namespace velmora {

void RegisterShellModules();

// The codes of the shell itself: the client area, the print generation
// choice, the maker's utility and the data-protection notice.
void RegisterShellMenuCodes();

}  // namespace velmora
