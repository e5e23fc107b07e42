// The wait window ATTENTE3 that long operations and the print-row producers
// show: three message lines, addressed by the field names its window declares.
#pragma once

#include <string_view>

namespace velmora {

// "OUVRE,ATTENTE3.WDW", then the three lines.
void OuvreFenetreAttente(std::string_view ligne1, std::string_view ligne2,
                         std::string_view ligne3);

// The three lines of the open wait window (an empty text blanks its line).
void AfficheLignesAttente(std::string_view ligne1, std::string_view ligne2,
                          std::string_view ligne3);

}  // namespace velmora
