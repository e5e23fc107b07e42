// The print-row producers of the disposal studies, by the names the wizard's
// branches and the batch of ticked simulations call.
#pragma once

namespace velmora {

void RegisterDisposalProducers();

}  // namespace velmora
