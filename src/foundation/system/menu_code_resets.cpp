#include "foundation/system/menu_code_resets.h"

#include <algorithm>
#include <vector>

namespace velmora {
namespace {

std::vector<RemiseCodeMenu>& Remises() {
  static std::vector<RemiseCodeMenu> remises;
  return remises;
}

}  // namespace

void InscritRemiseCodeMenu(RemiseCodeMenu remise) {
  std::vector<RemiseCodeMenu>& remises = Remises();
  if (remise != nullptr && std::find(remises.begin(), remises.end(), remise) == remises.end())
    remises.push_back(remise);
}

void RemetAZeroAvantCodeMenu() {
  for (RemiseCodeMenu remise : Remises()) remise();
}

}  // namespace velmora
