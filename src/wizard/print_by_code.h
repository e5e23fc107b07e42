// A study printed from the menu by its print code: the way to the wizard
// for the studies no module, list or screen of this program hands over.
#pragma once

namespace velmora {

// Asks for the print code and the study's key (empty: the open dossier's
// code) in "IMPCODE", then opens the wizard on them as a simulation module
// does, with a fresh job key. Without an open dossier it says so and opens
// nothing.
void ImprimeEtudeParCode();

}  // namespace velmora
