// The row codes of the takeover studies (a company bought by natural persons,
// by the seller's family on a vendor credit, through a holding under tax
// integration or the parent-subsidiary regime, a sole proprietorship taken
// over), shared by their producers and the report classes that read them.
#pragma once

namespace velmora {

// Print codes.
inline constexpr const char* kCodeImpressionReprisePP = "IMPSIMPP";
inline constexpr const char* kCodeImpressionRepriseFamille = "IMPSIMFAM";
inline constexpr const char* kCodeImpressionRepriseH1 = "IMPSIMH1";
inline constexpr const char* kCodeImpressionRepriseH2 = "IMPSIMH2";
inline constexpr const char* kCodeImpressionRepriseEI = "IMPSIMEI";

// Most rows of every study; the buyers' sheets append the buyer's slot
// ("IW_SimRepr1" to "IW_SimRepr10").
inline constexpr const char* kLigneRepr = "IW_SimRepr";
// Natural persons: the loan list and the flat-withholding flag.
inline constexpr const char* kLigneReprEmprunts = "IW_SimRepEXC";
inline constexpr const char* kLigneReprPLib = "IW_PLIB2";
// A buyer's sheet: (1, 0) the buyer, (1, 1) the loan's heading, (1, 2) its
// totals, (1, i + 2) instalment i, (2, j) the interest reduction of year
// j + 1, (3, 0) the loan, (4, 0) the note of a loan that gives no reduction.
inline constexpr int kNumeroNoteReductionRepr = 4;
inline constexpr const char* kNoteReductionInteretsRepr =
    "Emprunt contracté après le 31/12/2011 : pas de réduction d'impôt "
    "(art. 199 terdecies-0 B du CGI).";
// Family: (1, 0) the target, (2, i) the members, (3, y) the vendor credit of
// year y, (4, k) the contract of year k, (5, 0) its two flags.
inline constexpr const char* kLigneReprFamille = "IW_SimReprF";
// Holdings.
inline constexpr const char* kLigneReprOption = "IW_OPTION";
inline constexpr const char* kLigneReprSoulte = "IW_SOULTE";
inline constexpr const char* kLigneReprPrime = "IW_CPrime";
inline constexpr const char* kLigneReprEmprunt = "IW_EMPRUNT";
// Sole proprietorship: the entered years, the results, the fiscal and cash
// detail, the contributions and their total.
inline constexpr const char* kLigneReprEIPara = "IW_SimPara";
inline constexpr const char* kLigneReprEIResu = "IW_SimResu";
inline constexpr const char* kLigneReprEI8A = "IW_SimSel8A";
inline constexpr const char* kLigneReprEI8B = "IW_SimSel8B";
inline constexpr const char* kLigneReprEI8C = "IW_SimSel8C";

}  // namespace velmora
