// The menu-code dispatcher: every answer code of the menu window goes through
// ExecuteCodeMenu, which refreshes the current dossier, runs the hourly news
// check and then the operation the code names.
#pragma once

#include <string>

namespace velmora {

// Only the first three characters of `code` count. `quitter` comes back true
// when the code asks the program to end ("FIN", or the client area after
// starting the update tool).
void ExecuteCodeMenu(std::string code, bool& quitter);

// Whether the code belongs to the menu loop itself (guide, help, situation
// date, iconise, history, quit): the dispatcher lets those through.
bool EstCodeBoucleMenu(const std::string& code);

// Whether the dispatcher saves the menu's history before the code's
// operation and reloads it afterwards (the dossier operations).
bool CodeAvecHistorique(const std::string& code);

// Editions that never reach the client site.
bool EditionSansInternet();

}  // namespace velmora
