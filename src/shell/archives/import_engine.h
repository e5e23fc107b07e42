// The dossier import: one archive brought into the local database under a
// client code its caller chose, every dossier and company code it carries
// rewritten. The whole import is one store transaction: a truncated or
// mangled archive, or a failed write, leaves the database as it was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

inline constexpr int kImportCodeInvalide = 998;
inline constexpr int kImportArchiveInvalide = 997;
inline constexpr int kImportEchecStockage = 996;
inline constexpr int kImportServiceAbsent = 995;
inline constexpr int kImportDejaPresent = 994;

struct CorrespondanceCode {
  std::string ancien;
  std::string nouveau;
};

// `source`: a transfer folder ending with a backslash in mode 0, an archive
// file in modes 1 and 2. An empty `code` imports nothing (result 0).
// `remplace`: a dossier the user agreed to replace, deleted in the same
// transaction as the import.
int ImporteDossier(std::string_view source, std::string_view code, int mode,
                   std::string_view remplace = {});

// The text with its first 8 characters replaced through the table (the
// first entry whose old code begins the same); unchanged without a match.
std::string RemplaceCodeClient(std::string_view texte, const std::vector<CorrespondanceCode>& table);
std::string RemplaceCodeSociete(std::string_view texte,
                                const std::vector<CorrespondanceCode>& table);

// The client's normalised form for comparisons: blanks trimmed, accents
// removed, upper case.
std::string TexteNormalise(std::string_view texte);

// The trace of the import (a line each), when the environment names a file.
void EcritTraceImport(std::string_view ligne);

}  // namespace velmora
