// The row codes of the product studies (life insurance, free payments,
// partial surrenders, death cover, deferred duties), shared by their
// producers, their report classes and the tests of both.
#pragma once

namespace velmora {

// The work-record facts every product report reads: tax option (1 income
// tax, 2 the more favourable, 3 flat levy), contract kind, tariff flag.
inline constexpr const char* kLigneContexteProduit = "IWCTXPRODUIT";

// Free payments: parameters (numero1 the item) and the account by year.
inline constexpr const char* kLigneParametresVersLib = "IWPARAMVLIB";
inline constexpr const char* kLigneEvolutionVersLib = "IWEVOL2VLIB";

// Free payments with a life annuity: parameters, the account during the
// payment years, the annuities.
inline constexpr const char* kLigneParametresVersLibRente = "IWPARAVLIBRV";
inline constexpr const char* kLigneCompteVersLibRente = "IWEVO2VLIBRV";
inline constexpr const char* kLigneRentesVersLibRente = "IWEVO3VLIBRV";

// Partial surrenders: the contract's code, the account by year and its
// totals, the tax of each withdrawal and its total, the summary, the chart.
inline constexpr const char* kLigneRachat = "IWRACHAT";
inline constexpr const char* kLigneDetailRachats = "IWDETRACHAT";
inline constexpr const char* kLigneTotalRachats = "IWTOTRACHAT";
inline constexpr const char* kLigneDetailFiscaliteRachats = "IWDETFISRACH";
inline constexpr const char* kLigneTotalFiscaliteRachats = "IWTOTFISRACH";
inline constexpr const char* kLigneRecapitulatifRachats = "IWRECRACH";
inline constexpr const char* kLigneGraphiqueRachats = "IWGRARACH";

// Death cover funding a life annuity or a temporary income.
inline constexpr const char* kLigneParametresRenteViagere = "IWPARAMRVIAG";
inline constexpr const char* kLigneEvolutionRenteViagere = "IWEVOL1RVIAG";
inline constexpr const char* kLigneParametresRenteTemporaire = "IWPARAMRTEMP";
inline constexpr const char* kLigneEvolutionRenteTemporaire = "IWEVOL1RTEMP";

// Deferred payment of duties: one row per instalment of the schedule.
inline constexpr const char* kLigneEcheancierPaiementDiffere = "IWESSAIWIXU";

}  // namespace velmora
