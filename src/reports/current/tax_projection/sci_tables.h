// The table pieces the SCI acquisition study's chapters share: data rows
// striped from a counter, the closing rows of a table with totals, and the
// amount cells.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "reports/common/block_tables.h"

namespace velmora {

class Tsimpression;

// Each chapter's opening: the title's section (spaces as printed), its
// outline label and the new lines after "TEXTE2".
struct OuvertureSCI {
  const char* section;
  const char* signet;
  int lignes;
};

// A row of the study trimmed and cut at ",", each cell trimmed: the producer
// writes its cells padded.
CellulesBloc CellulesSCI(const std::string& texte);
// The first row of a code (of a first number, when given), cut; none when
// the job has no such row.
std::optional<CellulesBloc> LigneSCI(const std::string& cle, const std::string& code,
                                     int numero1 = -1);
// A parameter of the study, a row "IWSIMSCIPARA" + number without second
// number: its value cell; empty without the row.
std::optional<CellulesBloc> ParametreSCI(const std::string& cle, int numero);
std::string ValeurParametreSCI(const std::string& cle, int numero, size_t cellule = 1);
// The year of a date parameter; 0 without it.
int AnneeDebutSCI(const std::string& cle, int numero);
// A cell of that row; empty when the row is missing.
std::string CelluleSCI(const std::string& cle, const std::string& code, int numero1, size_t cellule);

// Data rows alternate "L1/" (even count) and "L2/" (odd count); the count
// goes up by one per data row.
class RangeesRayees {
 public:
  explicit RangeesRayees(int depart = 0) : compteur_(depart) {}
  void Ajoute(Tsimpression& s, const std::string& colonnes, const std::vector<std::string>& cellules);
  std::string Style(const std::string& colonnes) { return ((compteur_++ % 2) ? "L2/" : "L1/") + colonnes; }

 private:
  int compteur_;
};

// The closing rows; adding the last one prints the table. `fondAvecBlanc`:
// the last row carries one blank cell; `avecEFHC` false: the tables that
// have no "EFHC" row.
void FermeTableauSCI(Tsimpression& s, const std::string& colonnes,
                     const std::vector<std::string>& totaux, bool fondAvecBlanc = false,
                     bool avecEFHC = true);

// An amount cell: thousands apart, empty when it rounds to 0.
std::string MontantSCI(const std::string& cellule);
// The same with the long currency word: " 1 000 euros".
std::string MontantDeviseSCI(const std::string& cellule);

}  // namespace velmora
