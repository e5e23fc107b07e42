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

// Older wealth ("IMPPROJPAT") and budget ("IMPPROJBUD") projection studies:
// general parameters, the list of items and the yearly evolution, the four
// category tables (the budget study's uses share the term table's code), the
// heirs' duties and IFI by year (kLigneSuccessionsProjection) and the
// parameters of each item by year (kLigneParametresProjection).
inline constexpr const char* kCodeImpressionProjPat = "IMPPROJPAT";
inline constexpr const char* kCodeImpressionProjBud = "IMPPROJBUD";
inline constexpr const char* kCodeImpressionProjCycles = "IMPPROJ";
inline constexpr const char* kLigneGeneraleProjPat = "IW_SimPrjGen";
inline constexpr const char* kLigneListeProjPat = "IW_SimPrjLst";
inline constexpr const char* kLigneRisqueProjPat = "IW_SimPrjRis";
inline constexpr const char* kLigneLiquiditeProjPat = "IW_SimPrjLiq";
inline constexpr const char* kLigneClasseProjPat = "IW_SimPrjAct";
inline constexpr const char* kLigneTermeProjPat = "IW_SimPrjPla";

}  // namespace velmora
