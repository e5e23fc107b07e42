#include "foundation/settings/edition.h"

namespace velmora {

std::string CodeEdition;
std::string TitreProduit;

void ReinitialiseEdition() {
  CodeEdition.clear();
  TitreProduit.clear();
}

}  // namespace velmora
