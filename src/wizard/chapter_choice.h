// The wealth review from the menu: the print wizard opened on its chapter
// choice for the open dossier.
#pragma once

namespace velmora {

// Without an open dossier, says so ("Aucun dossier n'est ouvert.") and opens
// nothing; otherwise shows the wizard on its first step, the store in its
// printing mode and the wizard marked open while it is shown.
void OuvreEtudePatrimoniale();

}  // namespace velmora
