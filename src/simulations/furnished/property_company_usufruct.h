// The temporary usufruct that the operating company buys in kinds "2" (of
// the building) and "3" (of the SCI's shares): the discount rate, the value
// of the usufruct as the present value of the flows it gives, year by year,
// and the registration duties on the acquisition and on the usufruct. They
// read and set the study in memory (SimSCI, SimSCIComplement).
#pragma once

#include <array>
#include <string>

namespace velmora {

// One study year of the valuation.
struct LigneValorisationUsufruit {
  std::string Annee;   // four digits
  double A = 0;        // rent, or receipts
  double B = 0;        // charges (kind 2 positive, kind 3 negative)
  double C = 0;        // loan payments or interest (kind 3, negative)
  double D = 0;        // corporate tax (negative) or tax saved (positive), kind 3
  double Facteur = 0;  // cumulative discount factor - 1
  double Taux = 0;     // the year's rate
  double Valeur = 0;   // the year's discounted value
};
// Rows 1 to 100 (row 0 unused).
inline constexpr int kAnneesValorisationUsufruit = 100;
extern std::array<LigneValorisationUsufruit, kAnneesValorisationUsufruit + 1>
    TabValorisationUsufruit;
void EffaceValorisationUsufruit();

// The discount rate from the property's yield when the study asks for it
// (source "1", or "3" with the rents' growth and, for the shares, net of the
// corporate tax of the letting year); otherwise the entered rate is kept.
void CalculeTauxActualisationSCI();

// Values the usufruct by the study's method ("1", "3" or "X"; another method
// changes nothing but the bare ownership of kind "2"). A usufruct too long
// for the 100-year table is refused and the user told.
void ValoriseUsufruitSCI();

// The duties on the building's acquisition and on the usufruct, unless they
// were entered.
void CalculeDroitsEnregistrementSCI();

// The rate of the registration duties on a building (a fraction) for a deed
// of that date (AAAAMMJJ): departmental, communal and the State's share of
// the departmental duty. For deeds from 1 April 2025 to 31 March 2028 the
// departmental rate is the setting "TAUXDEPARTEMENTDMTO" (per cent, up to
// 5), 4.50 by default and at other dates.
double TauxDroitsMutationImmeuble(const std::string& date);

}  // namespace velmora
