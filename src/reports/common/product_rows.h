// How a report reads its job's rows, the same in both layouts: one row by its
// code and number, every row of one code, and a client code a row names.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace velmora {

inline constexpr int kCellulesProduit = 64;
using CellulesProduit = std::array<std::string, kCellulesProduit>;

// A row as the chapters read it: its text with blanks trimmed and inner runs
// reduced, and that text split at commas into 64 cells. A missing row has an
// empty text and empty cells, which read as 0.
struct LigneProduit {
  std::string texte;
  CellulesProduit cellules;
  int numero = 0;
  bool trouvee = false;
};

LigneProduit LigneProduitDeTexte(const std::string& texte, int numero);

// One row by its code and number ("IWPARAMPPRP", 1): only a row of exactly
// that code and number counts, never a neighbouring code that begins alike.
LigneProduit LitLigneProduit(const std::string& cle, const std::string& code, int numero);
// Every row of one code, in key order; stops at the first row of another code.
std::vector<LigneProduit> LignesProduit(const std::string& cle, const std::string& code);
// The first row of one code in key order (codes that carry a person digit
// are given with it).
LigneProduit PremiereLigneProduit(const std::string& cle, const std::string& code);

// A client or contract code taken from a row's text ("IWNUMCLI" cell 0,
// "IWRACHAT" whole text), cut to `longueur`: empty when the row is missing or
// names another dossier than `dossierOuvert` (its first 8 characters).
std::string CodeClientDeLigne(const std::string& cle, const std::string& code, bool celluleZero,
                              int longueur, const std::string& dossierOuvert);

}  // namespace velmora
