// The share-sale study's stored values that a print or an import checks
// before it trusts them (see foundation/database/stored_values.h).
#pragma once

namespace velmora {

void EnregistreValeursEtudesCession();

}  // namespace velmora
