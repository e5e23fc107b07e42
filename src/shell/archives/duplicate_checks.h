// Around each import: whether the archive's client already exists here or
// on the central site, the reservation of a dossier in its transfer folder's
// index, and the removal of the replaced dossier once the import succeeded.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Cases of AnalyseArchive.
inline constexpr int kArchiveIllisible = 0;
inline constexpr int kSansDoublon = 1;
inline constexpr int kDoublonServeur = 2;
inline constexpr int kDoublonLocal = 3;
inline constexpr int kDoublonsLocalEtServeur = 4;

// The case the user accepted (1 to 4), else -1; `cible` receives the new
// client code the archive is to be imported under.
int AnalyseArchive(std::string_view archive, std::string& doublonCentral,
                   std::string& doublonLocal, std::string& cible);

// The import of one dossier once its index record (mode 0) shows no other
// workstation has it; `code` is emptied when the reservation refused it
// (result 0).
int ReserveEtImporteDossier(std::string_view source, std::string& code, int mode,
                            std::string_view remplace = {});

// After a successful import: the replaced dossier leaves this workstation
// and, when it lived on the central site, the new one takes its place there.
void FinaliseImportation(int cas, const std::string& doublonCentral,
                         const std::string& doublonLocal, const std::string& nouveauCode);

}  // namespace velmora
