#include "calc/social/erosion.h"

#include "calc/record_access.h"
#include "foundation/text/positions.h"

namespace velmora {

double CoefErosion(const std::string& annee) {
  const std::string a = CopyFrom(annee, 1, 4);
  HLitRecherche("EROSION", "ANNEE", a);
  if (HEnDehors() || TexteItemHF("EROSION", 1) != a) return 1.0;
  return ReelItemHF("EROSION", 2);
}

}  // namespace velmora
