#include "platform/host/host_library.h"

#include "platform/host/window_host.h"

namespace velmora {
namespace {

WindowHost* g_host = nullptr;

}  // namespace

void InitModule(uint8_t* contexte) {
  if (g_host) g_host->InitModule(contexte);
}

void WDExecuteCommande(uint8_t* contexte, const char* commande) {
  if (g_host) g_host->Execute(contexte, commande);
}

int nGetValeurRetour() { return g_host ? g_host->ValeurRetour() : 0; }

void TermModule(uint8_t* contexte) {
  if (g_host) g_host->TermModule(contexte);
}

const char* HostLongText(uint32_t handle) { return g_host ? g_host->LongText(handle) : ""; }

void InstallWindowHost(WindowHost* host) { g_host = host; }
WindowHost* InstalledWindowHost() { return g_host; }

}  // namespace velmora
