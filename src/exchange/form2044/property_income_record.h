// The property-income return (form 2044) of one rental property and one
// group of the form's lines, as the RFONCIER work record holds it: the line
// amounts, the provisions for works and the tax-depreciation schedule.
#pragma once

#include <array>
#include <string>

namespace velmora {

// Items and positions of RFONCIER.
namespace rfoncier2044 {
inline constexpr int CleBien = 1;        // 17: dossier code + owner, rubric, order number
inline constexpr int NumeroEnr = 2;      // "001"
inline constexpr int GroupeLignes = 4;   // a code of Lignes2044 ("35202")
inline constexpr int Lignes = 6;         // L0..L24
inline constexpr int NombreLignes = 25;
inline constexpr int Coefficient = 8;    // one digit
inline constexpr int Saisi = 13;         // "E" once saved from a 2044 screen
inline constexpr int Provisions = 16;
inline constexpr int RegulProvisions = 36;
inline constexpr int OffsetAnnees = 179;   // 30 texts of 4 characters
inline constexpr int OffsetMontants = 329; // 30 singles
inline constexpr int NombreAnnees = 30;
}  // namespace rfoncier2044

// The line groups of form 2044 that apply to a property, filled by
// ChargeLignes2044.
extern std::array<std::string, 50> Lignes2044;
extern int NombreLignes2044;

// Years of the depreciation schedule of a property rubric ("02013": 25);
// 0 for a rubric that does not depreciate.
int DureeAmortissement2044(const std::string& rubrique);
// The rubric of a property key (characters 10 to 14).
std::string RubriqueBien2044(const std::string& cle);

void ChargeLignes2044(const std::string& cleBien);
// The schedule amount of that year in the work record as the caller left
// it (the last entry of that year among the rubric's years); 0 when none.
double MontantAnnuelBienRapport(const std::string& cle, const std::string& annee);
// The default schedule of the work record from the property's completion
// date, base and options. A property without a valid completion date gets
// an empty schedule.
void CalculeAmortissementsFiscaux(const std::string& cle);
// The record of that CODFONCIER key into the work record; zeros when there
// is none.
void LitRevenusFonciers(const std::string& cle);

// Interest and insurance paid in that year on the household's loans that
// finance the property (same rubric and order number); `rattaches`, when
// given, receives how many loans do.
double InteretsEmpruntsBien2044(const std::string& client, const std::string& cleBien, int annee,
                                int* rattaches = nullptr);

// The work record's lines and schedule.
float LigneRevenusFonciers(int n);
void FixeLigneRevenusFonciers(int n, float valeur);
std::string AnneeAmortissement2044(int i);  // i from 0
float MontantAmortissement2044(int i);
void FixeAmortissement2044(int i, const std::string& annee, float montant);

}  // namespace velmora
