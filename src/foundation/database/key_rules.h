// Key rules: the composite keys and long texts a record carries are derived
// from its items; the rule rebuilds them around every write and after every
// read that found a record, and clears the record when a read found nothing or
// a record was deleted.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

struct FichierHF;
struct CleHF;

// fichier and operation in any case, with blanks; horsFichier is the answer of
// HEnDehors after the operation. Files without a rule are left untouched.
void AppliqueReglesCles(std::string_view fichier, std::string_view operation,
                        bool horsFichier);

// The same after a read of a file already found (any read operation), and
// before an add or a change of one.
void AppliqueReglesClesLecture(const FichierHF& fichier, bool horsFichier);
void AppliqueReglesClesEcriture(const FichierHF& fichier);

// The exported length of a file's record; 0 (and an information box) for a
// name the archive does not know.
uint16_t TailleEnregistrement(std::string_view fichier);

// The value of a key as the record in the buffer gives it: each component
// item's text cut or blank-padded to its width.
std::string ValeurCleHF(const FichierHF& fichier, const CleHF& cle);

// Where the database layer shows an information box ("INFO,<text>"): the host
// bridge unless a test records what is shown (nullptr: the host again).
using AfficheurHF = void (*)(const std::string& commande);
void DefinitAfficheurHF(AfficheurHF afficheur);

}  // namespace velmora
