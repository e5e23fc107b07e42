// The row codes of the property-sale study, shared by its producer, the
// real-estate reports that read it back and the tests of both.
#pragma once

namespace velmora {

// Print codes: own use compared with life insurance, sale and reinvestment
// plan, let property compared with life insurance.
inline constexpr const char* kCodeImpressionCessionUsage = "IMPCEIMM1";
inline constexpr const char* kCodeImpressionCessionReinvestissement = "IMPCEIMM2";
inline constexpr const char* kCodeImpressionCessionLoue = "IMPCEIMM3";

inline constexpr const char* kLigneBienCession = "IWCEIMDB";
inline constexpr const char* kLigneNatureBienCession = "IWCEIMTYP";
inline constexpr const char* kLigneParametresCession = "IWCEIMMOPV";
inline constexpr const char* kLigneAssuranceVieCession = "IWCEIMCAV";
inline constexpr const char* kLigneTableauCession = "IWCEIMTAB";
inline constexpr const char* kLigneCompteAssuranceVieCession = "IWCEIMTCA";
inline constexpr const char* kLigneReinvestissementCession = "IWCEIMREI";
inline constexpr const char* kLigneTotalReinvestiCession = "IWCEIMTR";
inline constexpr const char* kLigneSoldeAReinvestirCession = "IWCEIMTD";

}  // namespace velmora
