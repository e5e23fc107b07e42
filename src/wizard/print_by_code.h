// A stored study printed by its print code: the wizard opened as the
// study's own entry module opens it, for the studies whose module is not
// part of this program.
#pragma once

#include <string>

namespace velmora {

// Asks for the print code and the study's key (the open dossier's code when
// left empty), then calls the wizard's entry with a new job key, the store
// in its printing mode. Without an open dossier says so and asks nothing.
void OuvreImpressionParCode();

}  // namespace velmora
