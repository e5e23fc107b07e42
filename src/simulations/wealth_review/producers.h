// The wealth-review chapter producers, registered with the wizard's data
// collection.
#pragma once

namespace velmora {

void RegisterWealthReviewProducers();

}  // namespace velmora
