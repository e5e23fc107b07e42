// The tax-ceiling study's stored values that a print or an import checks
// before it trusts them (see foundation/database/stored_values.h).
#pragma once

namespace velmora {

void EnregistreValeursPlafonnement();

}  // namespace velmora
