// Fixtures: the readable text form of database records, loaded through the
// database operations (so keys are built as the program builds them). Tests
// and the sample installation are built from them; no binary database is
// kept anywhere.
//
// One text file per file of the catalogue, named after it ("CLIENT.txt"),
// UTF-8; "#" starts a comment (at the start of a line or after a blank):
//
//   name    NOM = 4  PRENOM = 6     # names for items, for this file
//   record                          # each block is one record
//     1 = 01                        # an item by its number in the catalogue
//     NOM = MARTIN                  # ... by a name given above
//     NUMCOMMER = 02                # ... by the name of a one-item key
//     PRENOM = "  Anne"             # quotes keep blanks (and a "#")
//     21 = 1250.5                   # singles: one number, or several
//     33 = 1 2 3                    #   separated by blanks for an array
//     33[2] = 7                     # one element of an array of singles, from 0
//     28 = 2                        # a block of 1, 2, 4 bytes: an integer
//     30 = texts(1): O,O,N          # a text item holding short texts side by side
//     17 = hex: 0A00                # any item: its bytes
//     @63 = int16: 12               # bytes at an offset of the record, for
//     @99 = single: 0.128           #   records laid out inside an item:
//     @85 = text(1): O              #   single, double, byte, int16, int32,
//     @96 = byte: 1                 #   text(n) (length byte + n), hex;
//                                   #   refused past the record's data
//
// Items not named stay empty (zeros).
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Adds the records of one fixture text to the current database (HSubstRep
// chooses it). `fichier` names the file of the catalogue. All the records go
// in one transaction: on any fault nothing is added and `erreur` says which
// line is wrong.
bool ChargeFixture(std::string_view fichier, std::string_view texteUtf8, std::string* erreur);

// Loads every "<FILE>.txt" of a folder (native path) into the database of
// `dossierBase` (native path), in one transaction. Files whose name is not
// a file of the catalogue are refused.
bool ChargeFixturesDossier(const std::string& dossierFixtures, const std::string& dossierBase,
                           std::string* erreur);

}  // namespace velmora
