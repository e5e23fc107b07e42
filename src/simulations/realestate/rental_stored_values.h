// The rental studies' entered and stored values that a print checks before
// it trusts them (see foundation/database/stored_values.h).
#pragma once

namespace velmora {

void EnregistreValeursEtudesLocatives();

}  // namespace velmora
