// The practice-to-company studies' stored values that a print checks before
// it trusts them (see foundation/database/stored_values.h).
#pragma once

namespace velmora {

void EnregistreValeursEtudesSocietes();

}  // namespace velmora
