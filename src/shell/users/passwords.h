// The advisers' passwords. No password is kept or compared in clear: each is
// held as two slow salted hashes in a table of our own beside UTILISAT in the
// same database, keyed by the adviser number: one of the password as the
// network login compares it (blanks around removed, case counting) and one as
// the password prompt compares it (trailing blanks removed, capitals without
// accents). The UTILISAT password item stays blank; a clear password left
// there by an older installation is accepted once, then hashed and blanked.
// The installation's master password is a setting (registry.ini, section
// "Security", value "MasterPassword"), read only when set.
#pragma once

#include <string>

namespace velmora {

// How a typed password is compared with the stored one.
enum class RegleMotDePasse {
  Exacte,    // the network login
  Repliee,   // the password prompt
};

// The adviser of the UTILISAT buffer has a password (hashed or clear), in
// the current folder's database.
bool MotDePasseDefini();

// Whether `tape` is the password of the adviser in the UTILISAT buffer
// under that rule. A clear password still in the record is compared in
// constant time and, when it matches, replaced by its hashes (the item
// blanked and the record rewritten). An adviser without a password accepts
// only an empty text.
bool VerifieMotDePasse(const std::string& tape, RegleMotDePasse regle);

// Whether `tape` is the installation's master password (false when the
// setting is not set). The setting holds the password, or its hash text.
bool EstMotDePasseMaitre(const std::string& tape);

// Replaces the adviser's hashes by those of `clair`; an empty text removes
// them. The clear text is written nowhere.
bool EnregistreMotDePasse(const std::string& numero, const std::string& clair);

// The stored hash text of an adviser (empty when none), to carry it between
// the central site and the local database with the record.
std::string LitEmpreinteMotDePasse(const std::string& numero);
void EcritEmpreinteMotDePasse(const std::string& numero, const std::string& empreinte);

// The table of the hashes in each database.
inline constexpr const char* kTableMotsDePasse = "VELMORA_MOTS_DE_PASSE";

}  // namespace velmora
