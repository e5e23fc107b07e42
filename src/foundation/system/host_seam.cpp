#include "foundation/system/host_seam.h"

#include <map>

namespace velmora {
namespace {
std::vector<std::string> gSent;
std::map<std::string, std::string, std::less<>> gFields;
}  // namespace

std::string RecupereChampSysteme(std::string_view champ) {
  const auto it = gFields.find(champ);
  return it == gFields.end() ? std::string() : it->second;
}

void FixeChampSysteme(std::string_view champ, std::string_view valeur) {
  gFields[std::string(champ)] = std::string(valeur);
}

void EnvoieCommandeSysteme(std::string_view commande) { gSent.emplace_back(commande); }

const std::vector<std::string>& CommandesSystemeEnvoyees() { return gSent; }

void EffaceCommandesSysteme() {
  gSent.clear();
  gFields.clear();
}

}  // namespace velmora
