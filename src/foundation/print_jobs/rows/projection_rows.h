// The row codes of the projection and tax-shield studies, shared by their
// producers, their report classes and the tests of both.
#pragma once

namespace velmora {

// Tax shield ("IMPSIMUBF"): parameters, the five sections of amounts (each
// opened by its title row), the results and the total.
inline constexpr const char* kCodeImpressionBouclier = "IMPSIMUBF";
inline constexpr const char* kLigneParametresBouclier = "IWPUBF";
inline constexpr const char* kLigneRevenusBouclier = "IWRUBF";
inline constexpr const char* kLigneChargesBouclier = "IWCUBF";
inline constexpr const char* kLigneImpotsIBouclier = "IWIUBF";
inline constexpr const char* kLigneImpotsIIBouclier = "IWIIUBF";
inline constexpr const char* kLigneImpotsIIIBouclier = "IWIIIUBF";
inline constexpr const char* kLigneResultatsBouclier = "IWTUBF";
inline constexpr const char* kLigneTotalBouclier = "IWFINUBF";

// Wealth projection ("IMPPROJECT"): parameters, wealth (sections 1 to 5),
// budget (1 and 2), household, and one section per death scenario.
inline constexpr const char* kCodeImpressionProjection = "IMPPROJECT";
inline constexpr const char* kLigneParametresProjection = "IW_SimPrjPar";
inline constexpr const char* kLignePatrimoineProjection = "IW_SimPrjPat";
inline constexpr const char* kLigneBudgetProjection = "IW_SimPrjBud";
inline constexpr const char* kLigneMenageProjection = "IW_SimPrjCON";
inline constexpr const char* kLigneSuccessionsProjection = "IW_SimPrjSuc";

}  // namespace velmora
