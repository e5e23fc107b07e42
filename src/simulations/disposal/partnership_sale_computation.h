// The tax and levies of a partnership associate's sale from the bases its
// study stored, and what they leave to reinvest: the business's long- and
// short-term gains (SIMCFD) bear the flat income tax, the marginal rate
// entered and the levies on business gains, the shares' gain (SIMCIR) the
// flat income tax and the levies on gains on securities, of the work year.
#pragma once

#include <cstdint>
#include <vector>

namespace velmora {

// Recomputes a stored study of either kind in place (its PRODUITS bytes);
// false for a record of another kind or too short.
bool RecalculeCessionAssocie(std::vector<uint8_t>& octets);

// Registers both kinds with the stored studies' computations.
void EnregistreRecalculsCessionAssocie();

}  // namespace velmora
