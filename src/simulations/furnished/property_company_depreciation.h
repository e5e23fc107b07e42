// Depreciation of the building and corporate tax, for the company side of
// the SCI study (the SCI under corporate tax, the operating company). They
// read only their arguments.
#pragma once

#include <cstdint>
#include <string>

#include "simulations/furnished/property_company_record.h"

namespace velmora {

// Components are depreciated over at most this many years (a prorata adds one
// year after the longest period).
inline constexpr int kAnneesAmortissementComposants = 100;

// The depreciation of study year `annee` (mode 0) or of the years from
// `annee` to the last (mode 1): straight line over `duree` years, or by the
// components when a table is given; the first year takes the 30/360 share of
// the start date's year, and the year after the last takes the rest. 0 when
// `duree` is 0, or when a component table cannot be depreciated.
long double CalculeAmortissementSCI(int mode, int annee, int duree, const ComposantSCI* composants,
                                    const std::string& date, double montant);

// The same by components on fixed-point amounts with four decimals (the base
// is the amount x 10 000, and so is the result). 0 when a component period
// is of 100 years or more.
int64_t CalculeAmortissementComposants(const std::string& date, int duree,
                                       const ComposantSCI* composants, int mode, int annee,
                                       int64_t base);

// Whether every component that takes part fits the 100-year table.
bool ComposantsAmortissables(const ComposantSCI* composants);

// The share of year `annee` in a depreciation over `nombreAnnees` years that
// starts at `date`: the first year's 30/360 fraction f, 1 - f for the year
// after the last, 1 otherwise; 0 when there is no year.
long double DonneProrataAmortissement(int nombreAnnees, int annee, const std::string& date);

// Sorts component periods ascending.
int ComparePeriodesAmortissement(int a, int b);

// Corporate tax on `montant` in the year "AAAA": regime "1" (or anything
// sorting at or below it) the normal rates alone, "2" the reduced rate on
// the first band, "3" a flat 15 %; any other regime, and an amount of 0 or
// less, gives 0.
long double CalculeImpotSocietesSCI(const std::string& regime, const std::string& annee,
                                    float montant);

}  // namespace velmora
