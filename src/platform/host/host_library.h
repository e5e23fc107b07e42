// The host library's operations, under the names the program calls them by.
// They act on the window host installed by the program's start (scripted or
// interactive); with none installed, commands are accepted and change nothing.
#pragma once

#include <cstdint>

namespace velmora {

class WindowHost;

void InitModule(uint8_t* contexte);
void WDExecuteCommande(uint8_t* contexte, const char* commande);
int nGetValeurRetour();
void TermModule(uint8_t* contexte);

// The text named by the long-text handle of the exchange record.
const char* HostLongText(uint32_t handle);

// The host the operations above act on (nullptr: none). Not owned.
void InstallWindowHost(WindowHost* host);
WindowHost* InstalledWindowHost();

}  // namespace velmora
