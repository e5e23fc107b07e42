// Small services of the menu and the print wizard: the choice between the
// current and the older layout of printed studies ("I23"), the maker's
// utility ("I12").
#pragma once

#include <string>

namespace velmora {

// The maker's utility, run while the database files are closed.
inline constexpr const char* kUtilitaireEditeur = "VUZADUDI.EXE";

void ChoisitGenerationImpressions();
void LanceUtilitaire();

}  // namespace velmora
