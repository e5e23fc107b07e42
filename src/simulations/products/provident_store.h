// The provident comparison read from the dossier: the persons' incomes and
// covers, the wished rates, and the dossier's tables worked from them.
#pragma once

#include <array>
#include <string>

#include "simulations/products/provident_computation.h"

namespace velmora {

// Reads the incomes and covers of the persons whose codes lie from `de` to
// `a` (9 characters each), both persons' CLIENT records and the dossier's
// children. Records of a person other than 1 or 2 are left out.
DonneesPrevoyance LitDonneesPrevoyance(const std::string& de, const std::string& a);
// The wished rates (percent) of rows 2 to 8 of the key's PREVSOUH record
// (the person code, a rubric, then "001"); zeros when there is none.
std::array<float, 7> LitSouhaitsPrevoyance(const std::string& cle);

// Over TablesPrevoyanceDossier: the chart labels (4 rows, 8 series) and the
// covers of the person, or of the household for a couple.
void PrepareTableauPrevoyance(const std::string& code, int& lignes, int& series);
void CumuleGarantiesPrevoyance(const std::string& de, const std::string& a);
// The key: the person code followed by a rubric and sequence ("33000001").
void CalculeBesoinsPrevoyance(const std::string& cle);

}  // namespace velmora
