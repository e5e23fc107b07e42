// The furnished-rental and company-property family's producers of print rows.
#pragma once

namespace velmora {

void RegisterFurnishedProducers();

}  // namespace velmora
