// The row codes of the change-of-legal-form studies (a practice moved into a
// company by sale or by contribution, their syntheses, the dismemberment),
// shared by the business simulations that write them and the report classes
// of both layouts that read them back.
#pragma once

namespace velmora {

// Print codes.
inline constexpr const char* kCodeImpressionSelarlVente = "IMPSELARL";
inline constexpr const char* kCodeImpressionSelarlApport = "IMPSELARL2";
inline constexpr const char* kCodeImpressionSelarlSynthese = "IMPSELARL3";
inline constexpr const char* kCodeImpressionBicApport = "IMPBIC";
inline constexpr const char* kCodeImpressionBicVente = "IMPBICV";
inline constexpr const char* kCodeImpressionBicSynthese = "IMPBICS";
inline constexpr const char* kCodeImpressionDemembrement = "IMPSELDEMBR";

// The study's switches: sale studies "True"/"False" (no life-insurance
// contract), the person digit, the profession; contribution studies the
// person digit alone.
inline constexpr const char* kLigneSelExc = "IW_SIMSELEXC";
// The synthesis's person digit.
inline constexpr const char* kLigneSel = "IW_SIMSEL";
// Characteristics of the study; line 1 opens with the move date.
inline constexpr const char* kLigneSel1 = "IW_SIMSEL1";
inline constexpr const char* kLigneSel2 = "IW_SIMSEL2";
inline constexpr const char* kLigneSel3 = "IW_SIMSEL3";
inline constexpr const char* kLigneSel4 = "IW_SIMSEL4";
inline constexpr const char* kLigneSel4A = "IW_SIMSEL4A";
inline constexpr const char* kLigneSel4B = "IW_SIMSEL4B";
inline constexpr const char* kLigneSel5 = "IW_SIMSEL5";
inline constexpr const char* kLigneSel6A = "IW_SIMSEL6A";
inline constexpr const char* kLigneSel6B = "IW_SIMSEL6B";
inline constexpr const char* kLigneSel6C = "IW_SIMSEL6C";
inline constexpr const char* kLigneSel6D = "IW_SIMSEL6D";
inline constexpr const char* kLigneSel6E = "IW_SIMSEL6E";
inline constexpr const char* kLigneSel7A = "IW_SIMSEL7A";
inline constexpr const char* kLigneSel7B = "IW_SIMSEL7B";
inline constexpr const char* kLigneSel7C = "IW_SIMSEL7C";
inline constexpr const char* kLigneSel7D = "IW_SIMSEL7D";
inline constexpr const char* kLigneSel7E = "IW_SIMSEL7E";
inline constexpr const char* kLigneSel7F = "IW_SIMSEL7F";
inline constexpr const char* kLigneSel7G = "IW_SIMSEL7G";
inline constexpr const char* kLigneSel8A = "IW_SIMSEL8A";
inline constexpr const char* kLigneSel8B = "IW_SIMSEL8B";
inline constexpr const char* kLigneSel8C = "IW_SIMSEL8C";
inline constexpr const char* kLigneSel9A = "IW_SIMSEL9A";
inline constexpr const char* kLigneSel9B = "IW_SIMSEL9B";
inline constexpr const char* kLigneSel9C = "IW_SIMSEL9C";
inline constexpr const char* kLigneSel10A = "IW_SIMSEL10A";
// Retirement of the contribution studies.
inline constexpr const char* kLigneSel11A = "IW_SIMSEL11A";
inline constexpr const char* kLigneSel11B = "IW_SIMSEL11B";
inline constexpr const char* kLigneSel11C = "IW_SIMSEL11C";
inline constexpr const char* kLigneSel11D = "IW_SIMSEL11D";
// Under the pensions: the years they stand on and the point values taken.
inline constexpr const char* kLigneSel11E = "IW_SIMSEL11E";
// Retirement of the sale studies.
inline constexpr const char* kLigneSel14A = "IW_SIMSEL14A";
inline constexpr const char* kLigneSel14B = "IW_SIMSEL14B";
inline constexpr const char* kLigneSel14C = "IW_SIMSEL14C";
inline constexpr const char* kLigneSel14D = "IW_SIMSEL14D";
inline constexpr const char* kLigneSel14E = "IW_SIMSEL14E";
// The dismemberment study's one row.
inline constexpr const char* kLigneDemembrement = "IW_SIMDEM";

}  // namespace velmora
