// Small helpers shared by the walks over a dossier's records: the value of a
// walked key as the record in the buffer gives it, and the company code that
// marks a person's own records in the social files.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Eight blanks: the company code of the records that belong to the persons
// themselves rather than to one of their companies.
inline constexpr std::string_view CodeSocieteVide = "        ";

// The value of the key `cle` of `fichier` for the record in the buffer: each
// part blank-padded to its width (empty for an unknown file or key).
std::string ValeurCleEnregistrement(std::string_view fichier, std::string_view cle);

// Whether the buffer's record of a social file (PERIOCLI, PROFCLI, SALCLI,
// AUXILMED, RETCOSAL), read by its client-and-company key, is a person's own
// record: the company part of the key (characters 10 to 17) is blank.
bool EstFicheSansSociete(std::string_view fichier, std::string_view cle);

}  // namespace velmora
