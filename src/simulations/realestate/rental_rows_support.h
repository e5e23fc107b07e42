// What the print rows of the studies write alike: the dossier cell first,
// whole amounts or amounts to the cent, and the test that a group of yearly arrays holds anything.
#pragma once

#include <cmath>
#include <initializer_list>
#include <string>

#include "foundation/database/print_rows.h"
#include "foundation/database/records.h"

namespace velmora {

// A whole number, minus sign first, no separator.
std::string Entiere(double x);
// Whole amounts joined by commas.
std::string Cellules(std::initializer_list<double> montants);
// An amount to the cent, and such amounts joined by commas: the reports show
// each to the euro but add the cents, so that a table's total is the rounded
// sum of its amounts, not of the euros its rows show.
std::string Centimes(double x);
std::string CellulesCentimes(std::initializer_list<double> montants);

// The rows of one study: each text starts with the study's dossier code.
class LignesEtude {
 public:
  LignesEtude(std::string cle, std::string dossier) : cle_(std::move(cle)), dossier_(std::move(dossier)) {}
  void Ligne(const char* code, int numero1, int numero2, const std::string& texte) const {
    EcritLigneInterfa(cle_, code, numero1, numero2, dossier_ + "," + texte);
  }
  const std::string& Cle() const { return cle_; }

 private:
  std::string cle_;
  std::string dossier_;
};

// Whether one of entries 1 to `annees` of the arrays rounds to a non-zero
// whole number.
template <int N>
bool ColonnesNonNulles(std::initializer_list<const ReelSimple (*)[N]> colonnes, int annees = N) {
  for (const auto* c : colonnes)
    for (int y = 0; y < annees && y < N; ++y)
      if (std::nearbyint((*c)[y].Get()) != 0) return true;
  return false;
}

// The dossier part of a study key (characters 17 to 25).
std::string DossierEtude(const std::string& cleEtude);
// Whether the key names a stored study exactly.
bool EtudeStockee(const std::string& cleEtude);

}  // namespace velmora
