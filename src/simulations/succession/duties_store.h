// The gift and inheritance duties of the heirs of one deceased: each heir's
// gifts and the succession as dated taxable events, the recall of earlier
// gifts, the transitional reduction of the 2011 reform, and the duties
// bracket by bracket, stored in DONATION, SUCCRESE and CLIPART.
#pragma once

#include <string>

#include "simulations/succession/duties_computation.h"

namespace velmora {

// Duties of one heir (key of 13): its gifts, and with mode "S" the
// succession. Leaves the heir's row in the SUCCRESE buffer.
void CalculeDroitsHeritier(const std::string& mode, const std::string& cle);

// Duties of every heir of the deceased (person code of 9), the global
// allowance, the spouse's net transmission and the total in CLIPART. A scale
// the slots cannot hold stores nothing.
void CalculeDroitsSuccession(const std::string& code);

}  // namespace velmora
