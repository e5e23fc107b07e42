#include "simulations/products/perp_store.h"

#include <cstring>
#include <vector>

#include "simulations/products/product_context.h"
#include "simulations/products/product_frame.h"

namespace velmora {

RSimPERP LitSimulationPERP(const std::string& cleSimulation) {
  RSimPERP s;
  std::memset(&s, 0, sizeof s);
  const std::vector<uint8_t> octets = LitSimulationProduit(cleSimulation, sizeof(RSimPERP));
  if (octets.size() == sizeof s) std::memcpy(&s, octets.data(), sizeof s);
  return s;
}

EtudePERP PrepareEtudePERP(const RSimPERP& s) {
  EtudePERP e;
  e.sim = s;
  e.plan = PlanPERP(s);
  e.contexte = ChargeContexteProduit(s.CodeClient.Get());
  return e;
}

}  // namespace velmora
