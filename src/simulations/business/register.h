// The print-row producers of the business studies, by the names the wizard's
// branches and the batch of ticked simulations call.
#pragma once

namespace velmora {

void RegisterBusinessProducers();

}  // namespace velmora
