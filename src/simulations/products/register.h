// The product studies' print producers, registered with the wizard's data
// collection under the names its branches call.
#pragma once

namespace velmora {

void RegisterProductProducers();

}  // namespace velmora
