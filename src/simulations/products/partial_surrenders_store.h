// Partial surrenders on the RACHPART record buffer and the shared year
// table.
#pragma once

#include <cstdint>

#include "simulations/products/partial_surrenders_computation.h"

namespace velmora {

// The callers that fill the RACHPART record buffer themselves: projects it
// into TableRachats (made when missing) and returns the last year, also
// lowered in the buffer. A contract that cannot be projected gives 0 and an
// empty table.
int16_t CalculeRachatsPartiels();

}  // namespace velmora
