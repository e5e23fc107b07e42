// The table pieces the SCI acquisition study's chapters share: data rows
// striped from a counter, the closing rows of a table with totals, and the
// amount cells.
#pragma once

#include <string>
#include <vector>

namespace velmora {

class Tsimpression;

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
// the last row carries one blank cell.
void FermeTableauSCI(Tsimpression& s, const std::string& colonnes,
                     const std::vector<std::string>& totaux, bool fondAvecBlanc = false);

// An amount cell: thousands apart, empty when it rounds to 0.
std::string MontantSCI(const std::string& cellule);
// The same with the long currency word: " 1 000 euros".
std::string MontantDeviseSCI(const std::string& cellule);

}  // namespace velmora
