// The dossier's IFI analysis ("ANAISFAN", written by the suite's screens,
// read by the IFI chapter): its amounts checked before a print or an import
// trusts them (see foundation/database/stored_values.h).
#pragma once

#include <cstddef>
#include <string>

namespace velmora {

// Where the record keeps its amounts (singles), from the start of the
// PRODUITS record.
namespace analyse_ifi {
inline constexpr size_t MontantsAbsents = 2337;  // five, one per asset absent from the base
inline constexpr int NombreAbsents = 5;
inline constexpr size_t ValeurBiensProExoneres = 2367;
inline constexpr size_t IFIActuel = 2371;
inline constexpr size_t IFIAvecBiensPro = 2375;
inline constexpr size_t IFIAvecBiensAbsents = 2379;
}  // namespace analyse_ifi

void EnregistreValeursAnalyseIfi();

// Whether the household's analysis, which the IFI chapter of the review of
// dossier reads, may be printed; the adviser is told otherwise.
bool AnalyseIfiImprimable(const std::string& dossier);

}  // namespace velmora
