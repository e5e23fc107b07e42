// The retirement chapter ("IMPRETRA"): the estimated pension of each scheme
// with its reversion, the pension wished for against the professional
// income, and the household's incomes in eight situations (TableauRetraite).
#pragma once

#include <string>

namespace velmora {

// Situations, persons and columns of TableauRetraite.
inline constexpr int kSituationsRetraite = 8;
inline constexpr int kPersonnesRetraite = 3;
inline constexpr int kColonnesRetraite = 6;
float& CaseRetraite(int situation, int personne, int colonne);

// Fills TableauRetraite from the rows of the persons from `premier` to
// `dernier` (codes of 9).
void CalculeTableauRetraite(const std::string& premier, const std::string& dernier);

// The table of the household of the person, and the labels of its chart
// (6 rows of situations, 5 columns of incomes).
void PrepareTableauRetraite(const std::string& personne, int& colonnes, int& lignes);

void PrepareImpRetra(const std::string& dossier, int exemplaires, const std::string& drapeaux,
                     const std::string& cleImpression);

}  // namespace velmora
