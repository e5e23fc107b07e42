// The resale of a G53 study's property at term (the tax on the capital gain)
// and the IFI a bare-ownership study saves in a year.
#pragma once

#include <string>

#include "simulations/realestate/rental_study_record.h"

namespace velmora {

// The value of the property at term: VALFIN grown by EVOLBIEN % a year over
// DUREE years.
double ValeurTermeEtude(const RSimAcquisImmoNv& etude);

// Every step of the tax on the resale gain.
struct PlusValueRevente {
  int AnneesDetention = 0;   // DUREE + 1: the study years counted
  int AnneeCession = 0;      // acquisition year + DUREE
  // The day of the sale (AAAAMMJJ) when it is known: the allowances and the
  // income-tax rate are then those of that day; empty: today's rules.
  std::string DateCession;
  double PrixCession = 0;
  double PrixAcquisition = 0;
  double FraisAcquisition = 0;  // as entered, at least the flat 7.5 %
  double Travaux = 0;           // flat 15 % from the fifth year
  double PlusValue = 0;         // never negative
  double AbattementIR = 0;      // percent
  double AbattementPS = 0;      // percent
  double AssietteIR = 0;
  double AssiettePS = 0;
  double ImpotRevenu = 0;
  double Prelevements = 0;
  double Surtaxe = 0;
  // Sellers in equal shares: each owes the surtax on his own share.
  int Cedants = 1;
  double Total() const { return ImpotRevenu + Prelevements + Surtaxe; }
};

// Sales from this day lower the acquisition price of a property let
// furnished outside the professional regime by the depreciation deducted
// (CGI art. 150 VB II 3°, finance law for 2025, loi n° 2025-127 art. 84:
// sales from the day after its publication on 15 February 2025); the
// student and care residences are left out. The one date every gain of
// such a sale reads.
inline constexpr char kDateReintegrationAmortissementsMeuble[] = "20250216";

// Allowances for the duration of holding, in percent, of a gain held
// `annees` counted years: for income tax, and for the social levies.
double AbattementDureeIR(int annees);
double AbattementDureePS(int annees);
// The same for a sale on a day (AAAAMMJJ): from 1 September 2013 the two
// scales above; from 1 February 2012 one scale for both (2 % a year from the
// 6th year, 4 % from the 18th, 8 % from the 25th); before, 10 % a year from
// the 6th. A sale from 1 September 2013 to 31 August 2014 had 25 % more
// taken off what was left, for both.
double AbattementDureeIRDate(int annees, const std::string& dateCession);
double AbattementDureePSDate(int annees, const std::string& dateCession);
// The income-tax rate on a real-estate gain sold on that day: 16 % before
// 2011, 19 % since.
double TauxImpotPlusValueImmobiliere(const std::string& dateCession);

PlusValueRevente DetaillePlusValueRevente(const RSimAcquisImmoNv& etude);

// From the prices, costs, works and years held already set: the gain, its
// allowances and bases, and the income tax, levies (at the rates of the year
// of sale) and surtax due on it.
void ImposePlusValueRevente(PlusValueRevente& p);

// Income tax, social levies and surtax due on the resale at term; 0 or more.
double CalculeImpotPlusValueRevente(const RSimAcquisImmoNv& etude);

// The IFI of calendar year `annee` (4 characters) without the investment
// minus that with it, for a household whose net taxable real estate
// (ASSIETTEISF) loses `montant` to the bare ownership. 0 when nothing was
// put in.
double CalculeEconomieIFIAnnee(const RSimAcquisImmoNv& etude, const std::string& annee,
                               double montant);

}  // namespace velmora
