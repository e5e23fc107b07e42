#include "foundation/settings/edition.h"

namespace velmora {

std::string CodeEdition;
std::string TitreProduit;
std::string ApplicationHote = "VELMORA";

void ReinitialiseEdition() {
  CodeEdition.clear();
  TitreProduit.clear();
  ApplicationHote = "VELMORA";
}

}  // namespace velmora
