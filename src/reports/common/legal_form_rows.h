// How the change-of-legal-form reports of both layouts read their job's rows:
// a row of exactly its code and number, the first row of a code, the rows of
// a code up to a bound, cells numbered from 1, and the number of study years
// the yearly tables run over.
#pragma once

#include <string>
#include <vector>

namespace velmora {

// A row as the chapters read it. Each row is cut afresh: a cell the row does
// not reach is empty, never a cell of an earlier row.
struct LigneTransformation {
  std::string texte;  // as stored
  std::vector<std::string> cellules;  // of the text with its blanks trimmed
  int numero = 0;
  bool trouvee = false;

  // Cell n, counted from 1; empty past the row's end.
  const std::string& Cellule(int n) const;
};

LigneTransformation LigneTransformationDeTexte(const std::string& texte, int numero);

// The row of exactly this job, code and number.
LigneTransformation LitLigneTransformation(const std::string& cle, const std::string& code,
                                           int numero);
// The first row of the code in key order, whatever its number (a row
// numbered 0 comes first).
LigneTransformation PremiereLigneTransformation(const std::string& cle, const std::string& code);
// The rows of the code numbered from `premier` up to `dernier` (both
// included), in key order; the walk stops at the first row of another code
// or job.
std::vector<LigneTransformation> LignesTransformation(const std::string& cle,
                                                      const std::string& code, int premier,
                                                      int dernier);

// A cell that must never print empty: the text, or "0" when it is empty.
// The chapters of both layouts know it under three names.
std::string TexteOuZero(const std::string& texte);
inline constexpr auto* ValeurOuZero = &TexteOuZero;
inline constexpr auto* ChaineOuZero = &TexteOuZero;
// An amount's cell among cells that carry their currency: the text, or 0 in
// the currency of the setting when the producer left a nil amount empty.
std::string MontantOuZero(const std::string& texte);
// A detail table's title with its note pointing at the yearly table above,
// one text in the title's style: a note in another style, on the same line,
// is read apart from its title.
std::string TitreAvecRenvoi(const std::string& titre);

// The number of study years: birth year + retirement age - year of the move
// + 1 (never below 0) of the dossier's person `chiffrePersonne` ("1" or "2";
// another value names nobody), the move read from the job's first
// characteristics row ("dd/mm/yyyy" in its cell 1). No person, no record or
// no date: 0. The CLIENT buffer is left as it was.
int NombreAnneesEtude(const std::string& cle, const std::string& chiffrePersonne);

}  // namespace velmora
