// The dossier export: one client dossier with its asset simulations turned
// into an archive and put at its target, a file the user chose or a transfer
// folder with its dossier index.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Results besides the I/O errors (below 1000) and the zip or placing
// failures (n + 1000).
inline constexpr int kExportRefuse = 999;
inline constexpr int kExportCodeInvalide = 998;
inline constexpr int kExportCapacite = 997;

// `target`: a transfer folder ending with a backslash in mode 0, the full
// name of the archive in modes 1 and 2. On return `code` is its first 8
// characters followed by "1".
int ExporteDossier(std::string_view target, std::string& code, int mode);

// The dossiers an archive of this client carries: the client, then its asset
// simulations in SIMULPAT order. False (and the list cut) beyond 99.
bool ListeDossiersArchive(const std::string& code, std::vector<std::string>& liste);

// The name proposed for a user's archive: name, blank, first name, two
// blanks, the date and ".ZXT"; `mode` trims the names as SupprimeBlancs does.
std::string NomArchiveProposee(int modeBlancs);

}  // namespace velmora
