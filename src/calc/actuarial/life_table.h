// The generational life table and the annuity conversion coefficient: the
// yearly annuity bought by one unit of capital, for one life or two lives
// with 60 % or 100 % reversion, at a technical rate of 0 % to 3.5 %, paid
// yearly, quarterly or monthly, loaded by 3 %.
//
// The survivor counts are data: resources/life_table.txt, built into the
// program and copied into TableMortalite by ChargeTableMortalite.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

inline constexpr int PremiereGenerationTable = 1900;
inline constexpr int DerniereGenerationTable = 2005;
inline constexpr int NbGenerationsTable = 106;
inline constexpr int NbAgesTable = 130;

// One row per birth year from 1900; element c - 1 holds the survivors at
// age c. Columns outside the stored ages are 0.
using TTableMortalite =
    std::array<std::array<int32_t, NbAgesTable>, NbGenerationsTable>;

extern TTableMortalite TableMortalite;
extern int AgeMaximumTable;  // 120 once loaded

// Fills TableMortalite (all zero, then the stored values) and sets
// AgeMaximumTable to 120.
void ChargeTableMortalite();

// Survivors at x + k over survivors at x, for the birth year (read within
// 1900..2005). 0 when x + k lies above the table, and when no survivors are
// stored at x (an age the generation reached before the table begins).
double RapportSurvie(int annee, int k, int x);

// Sum over k = 1..120 of RapportSurvie x v^-k, v = 1 + rate / 10000.
double SommeRenteUneTete(int annee, int age, int tauxPointsBase);
double SommeRenteDeuxTetes(int annee1, int age1, int annee2, int age2,
                           int tauxPointsBase);

// reversion 0, 60 or 100; frequency code 1 yearly, 2 quarterly, 3 monthly;
// technical-rate code 2..8 for 0.5 % to 3.5 %; the second life is ecartAge
// years younger. 0 for any other reversion, and when the first life has no
// survivors stored at its age.
double CoefConversionRente(int reversion, int codeFrequence, int codeTaux,
                           int age, int anneeNaissance, int ecartAge);

// Rate codes of older stored products to the current numbering.
int ConvertitCodeTauxTechnique(int code, int dejaConverti);

// ---- The data behind the table --------------------------------------------

// Reads the text form of the table (see resources/life_table.txt) into
// `table`. Returns false and names the first bad line in `erreur` when the
// text is not of that form; the table then holds the lines read before it.
bool LitTableMortalite(std::string_view texte, TTableMortalite& table,
                       std::string* erreur);

// Replaces the data that ChargeTableMortalite copies (tests, or a full table
// supplied later); false when the text is refused, the data unchanged.
bool DefinitDonneesTableMortalite(std::string_view texte);
// Back to the data built into the program.
void ReinitialiseTableMortalite();

// True when the data in use is marked, on a line "# ILLUSTRATIVE", as a
// table of our own rather than the regulatory one: its annuities are not fit
// for pricing.
bool TableMortaliteIllustrative();

// The birth years whose row in the loaded data is not complete: a gap of
// unknown ages between the first stored age and the generation's last
// stored age (117 to 120).
std::vector<int> GenerationsIncompletes();

// The last stored age of a generation (117 for 1900-1918, 118 for 1919-1925,
// 119 for 1926-1932, 120 from 1933).
int DernierAgeGeneration(int annee);

}  // namespace velmora
