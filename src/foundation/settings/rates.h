// Tax and social-levy rates that changed with the reforms of 2018 to 2023.
// They are fixed here, one reader per rate, so that a change of law is made
// in one place; the simulations and tax engines never write the numbers.
//
// Each reader takes a year ("2024"; longer texts are cut to 4 characters)
// and answers the rate of that year; an empty year is the work year (the
// dossier's situation date when one is open, else today). Each "...Courant"
// form answers the rate of the work year. Fractions are fractions (0.128
// for 12.8 %), but for the income-tax scale, in per cent.
#pragma once

#include <string_view>

namespace velmora {

// When false, the readers that follow it (and the computations of other
// subsystems that test it) treat every year as a year up to 2017. True from
// start-up; the system never sets it to false.
extern bool ReglesApres2017;
void ReinitialiseReglesApres2017();

// Income-tax scale: the five marginal rates in per cent, into the caller's array.
void LitTauxTranchesIR(std::string_view annee, float (&taux)[5]);
void LitTauxTranchesIRCourant(float (&taux)[5]);

// Flat income-tax rate on life-insurance gains.
float DonneTauxForfaitaireAssVie(std::string_view annee);

// Single flat levy, income-tax part (0 before it existed).
float DonneTauxPFU(std::string_view annee);
float DonneTauxPFUCourant();

// Flat income-tax rate of the company and sale simulations: the single flat
// levy's from 2018 on.
float DonneTauxForfaitaireIR(std::string_view annee);
float DonneTauxForfaitaireIRCourant();

float DonneTauxPrelevementDividendes(std::string_view annee);
float DonneTauxPrelevementDividendesCourant();

// Solidarity levy on capital income (besides CSG and CRDS).
float DonneTauxPrelevementSolidarite(std::string_view annee);
float DonneTauxPrelevementSolidariteCourant();

float DonneTauxCRDS(std::string_view annee);
float DonneTauxCRDSCourant();

// CSG on capital income, and its deductible part.
float DonneTauxCSGPatrimoine(std::string_view annee);
float DonneTauxCSGPatrimoineCourant();
float DonneTauxCSGDeductiblePatrimoine(std::string_view annee);
float DonneTauxCSGDeductiblePatrimoineCourant();

// CSG on capital income by its kind (CSS art. L. 136-8, from the social
// security finance law for 2026, art. 12): 10.6 % on the incomes of assets
// (gains on securities, long-term business gains, non-professional furnished
// letting, ...) from those of 2025 and on investment income (dividends,
// interest) from 2026; property income, real-estate gains, life insurance
// and home-savings plans keep the rate above. The deductible part is unchanged.
enum class NatureRevenuCapital { TauxHistorique, Patrimoine, Placement };
float DonneTauxCSGCapital(std::string_view annee, NatureRevenuCapital nature);
float DonneTauxCSGCapitalCourant(NatureRevenuCapital nature);

// CSG on earned income, and its deductible part.
float DonneTauxCSGActivite(std::string_view annee);
float DonneTauxCSGActiviteCourant();
float DonneTauxCSGDeductibleActivite(std::string_view annee);
float DonneTauxCSGDeductibleActiviteCourant();

// Social levies on pensions and annuities taxed as pensions, at the full
// rate (CSS art. L. 136-8 II): CSG 8.3 % from 2018 (6.6 % before), the CRDS
// and the CASA of 0.3 % from 2013. The reduced and nil rates of a low
// reference income are not applied.
float DonneTauxPrelevementsPensions(std::string_view annee);

// Multiplier applied to some incomes (1 = none).
float DonneCoefMajorationRevenus(std::string_view annee);
float DonneCoefMajorationRevenusCourant();

}  // namespace velmora
