// Deleting a dossier: everything stored about a dossier lives in some fifty
// files, each record keyed by a text that begins with the dossier's
// 8-character code. A deletion walks every one of them from the code and
// removes what begins with it, all of it in one store transaction: either the
// whole dossier goes or nothing does.
#pragma once

#include <string_view>

namespace velmora {

// Results of SupprimeSimulationPatrimoine besides the exchange files' own.
inline constexpr int kSuppressionConsultation = -1;  // consultation mode: refused
inline constexpr int kSuppressionEchouee = -2;       // the store failed: nothing removed

// Removes every record of the dossier named by the first 8 characters of
// `code`, with the wait window when asked. True when the records are gone;
// false (the dossier whole, the user told) when the store failed or the
// dossier is consulted read-only.
bool SupprimeFichesDossier(std::string_view code, bool avecFenetre);

// Removes the dossier and, for a real dossier, every asset simulation made
// from it, then their tax-return exchange files. 0 on success; a negative
// result above, or the exchange files' error for `code`.
int SupprimeSimulationPatrimoine(std::string_view code, bool avecFenetre);

}  // namespace velmora
