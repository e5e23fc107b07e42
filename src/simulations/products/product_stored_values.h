// The product studies' stored values that a print checks before it trusts
// them (see foundation/database/stored_values.h).
#pragma once

namespace velmora {

void EnregistreValeursEtudesProduits();

}  // namespace velmora
