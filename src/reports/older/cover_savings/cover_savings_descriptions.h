// The older cover, savings and wealth-simulation classes as rows of the
// older base's tables.
#pragma once

namespace velmora {

// Adds the family's row and its nineteen classes' rows.
void EnregistreLignesCouvertureEpargne();

}  // namespace velmora
