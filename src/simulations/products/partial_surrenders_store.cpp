#include "simulations/products/partial_surrenders_store.h"

#include <cstddef>
#include <cstring>

#include "foundation/database/catalogue.h"
#include "foundation/database/work_areas.h"

namespace velmora {

int16_t CalculeRachatsPartiels() {
  uint8_t* tampon = TamponHF("RACHPART");
  if (TableRachats == nullptr) AlloueZonesSimulation();
  std::memset(TableRachats, 0, kTailleTableRachats);
  if (tampon == nullptr) return 0;
  RRachpart r;
  std::memcpy(&r, tampon, sizeof r);
  if (!RefusRachatsPartiels(r).empty()) return 0;
  const ProjectionRachats p = ProjetteRachatsPartiels(r);
  std::memcpy(TableRachats, p.annees.data(), kTailleTableRachats);
  r.DerniereAnnee.Set(static_cast<int16_t>(p.derniereAnnee));
  std::memcpy(tampon + offsetof(RRachpart, DerniereAnnee), &r.DerniereAnnee, 2);
  return static_cast<int16_t>(p.derniereAnnee);
}

}  // namespace velmora
