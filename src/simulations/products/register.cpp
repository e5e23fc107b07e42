#include "simulations/products/register.h"

#include "wizard/collect/producer_table.h"

namespace velmora {

void RegisterProductProducers() {}

}  // namespace velmora
