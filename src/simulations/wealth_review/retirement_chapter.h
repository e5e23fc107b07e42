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

// The basic scheme's survivor's pension is means-tested (CSS L353-1, R353-1):
// it is due while the survivor's own resources stay under 2 080 times the
// hourly minimum wage in force on 1 January of the year, and reduced by
// what they and it exceed that ceiling with. The complementary schemes'
// survivor's pensions are neither tested nor counted as resources.
double PlafondRessourcesReversion(int annee);
double ReversionBaseDue(double reversion, double ressources, int annee);

// Fills TableauRetraite from the rows of the persons from `premier` to
// `dernier` (codes of 9).
void CalculeTableauRetraite(const std::string& premier, const std::string& dernier);

// The table of the household of the person, and the labels of its chart
// (6 rows of situations, 5 columns of incomes).
void PrepareTableauRetraite(const std::string& personne, int& colonnes, int& lignes);

void PrepareImpRetra(const std::string& dossier, int exemplaires, const std::string& drapeaux,
                     const std::string& cleImpression);

}  // namespace velmora
