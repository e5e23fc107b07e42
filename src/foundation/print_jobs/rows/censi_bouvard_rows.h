// The row codes of the Censi-Bouvard furnished-rental study (print code
// "IMPSIMNLMP"), shared by its producer, the report that reads them back and
// the tests.
#pragma once

namespace velmora {

inline constexpr const char* kCodeImpressionCB = "IMPSIMNLMP";

inline constexpr const char* kLigneParametresCB = "IWSIMNLMPPAR";
inline constexpr const char* kLigneFluxCB = "IWSIMNLMPFLU";
inline constexpr const char* kLigneFiscaliteCB = "IWSIMNLMPFIS";
inline constexpr const char* kLigneEmpruntCB = "IWSIMNLMPEMP";  // number 2: 0 the loan, k its year k
inline constexpr const char* kLigneDeblocageCB = "IWSIMNLMPDBL";
inline constexpr const char* kLigneBilanRecettesCB = "IWSIMNLMPBIR";
inline constexpr const char* kLigneBilanDepensesCB = "IWSIMNLMPBID";
inline constexpr const char* kLigneBilanResultatCB = "IWSIMNLMPBIL";
// When the rate counts the own funds, said as a sentence (one cell).
inline constexpr const char* kLigneConventionApportsCB = "IWSIMNLMPCVA";
inline constexpr const char* kLigneResultatLocationCB = "IWSIMNLMPRES";
inline constexpr const char* kLigneImpotCB = "IWSIMNLMPIMP";
inline constexpr const char* kLigneTresorerieCB = "IWSIMNLMPTRE";
inline constexpr const char* kLigneEffortCB = "IWSIMNLMPEFF";
inline constexpr const char* kLigneEffortMoyenCB = "IWSIMNLMPEFM";
inline constexpr const char* kLigneRendementEffortCB = "IWSIMNLMPEFR";

}  // namespace velmora
