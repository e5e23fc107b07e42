#include "calc/social/erosion.h"

#include "calc/record_access.h"
#include "foundation/database/items/erosion.h"
#include "foundation/text/positions.h"

namespace velmora {

double CoefErosion(const std::string& annee) {
  const std::string a = CopyFrom(annee, 1, 4);
  HLitRecherche("EROSION", "ANNEE", a);
  if (HEnDehors() || TexteItemHF("EROSION", items::erosion::Annee) != a) return 1.0;
  return ReelItemHF("EROSION", items::erosion::Coefficient);
}

}  // namespace velmora
