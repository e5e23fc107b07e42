// The wealth review from the menu: the print wizard opened on its chapter
// choice for the open dossier.
#pragma once

namespace velmora {

// Without an open dossier, says so ("Aucun dossier n'est ouvert.") and opens
// nothing; otherwise shows the wizard on its first step, the store in its
// printing mode and the wizard marked open while it is shown.
void OuvreEtudePatrimoniale();

// One stored study printed as the suite's study screens ask for it: the
// window "IMPETUDE" takes the print code and the study's keys, then the
// wizard's entry runs on them (an unknown code refused there). Without an
// open dossier, says so and opens nothing.
void OuvreImpressionEtude();

}  // namespace velmora
