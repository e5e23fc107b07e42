#include "foundation/system/host_seam.h"

namespace velmora {
namespace {
std::vector<std::string> gSent;
}  // namespace

void EnvoieCommandeSysteme(std::string_view commande) { gSent.emplace_back(commande); }

const std::vector<std::string>& CommandesSystemeEnvoyees() { return gSent; }

void EffaceCommandesSysteme() { gSent.clear(); }

}  // namespace velmora
