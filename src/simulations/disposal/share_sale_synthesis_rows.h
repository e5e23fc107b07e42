// The synthesis of several share sales of one dossier, side by side: each
// sale's costs, what is left to reinvest, the duties that would remain, and
// the household's incomes and taxes. Each sale is recomputed in memory
// before its rows are written; nothing is stored.
#pragma once

#include <string>

namespace velmora {

inline constexpr int kSimulationsSyntheseCession = 63;

// The entry of the print code "IMPSYNCE": a list of simulation keys
// separated by commas (an empty element ends it; the keys after the 63rd
// are left out and the user told) and the job key (empty: a new one). A key
// that names no study of the open dossier writes nothing and tells the user.
void PrepareImpSynCE(const std::string& listeCles, const std::string& cleImpression);

inline constexpr const char* kNoteSyntheseCessionComplete =
    "INFO,La synthèse compare au plus 63 simulations : les suivantes ne sont pas reprises.";

}  // namespace velmora
