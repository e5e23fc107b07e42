// Corporate income tax of one financial year, with each year's rates,
// brackets and turnover thresholds written into the routine.
#pragma once

#include <string>

namespace velmora {

// Tax on the profit of the year "AAAA", or of the year closed on "AAAAMMJJ"
// where the closing day is known (empty: the oldest scale). The
// turnover decides the reduced rate on the first bracket (under 7 630 000,
// at most 10 000 000 from 2021), the 28 % bracket of 2017 (at most
// 50 000 000) and the higher rates of large companies (250 000 000 or more,
// 2019 to 2021). The reduced bracket is 38 120 up to the years closed before
// 31 December 2022, 42 500 after; a bare year closes on 31 December. The
// rates are those of the years opened in the year before a closing day other
// than 31 December. Bracket amounts and the result are singles.
float CalculeImpotSocietes(const std::string& annee, float benefice,
                           float chiffreAffaires);

// The share of that tax taken at the reduced rate on the first bracket; 0
// when the turnover bars the reduced rate.
float ImpotSocietesTauxReduit(const std::string& annee, float benefice,
                              float chiffreAffaires);

// The rates a small company pays on the profit of the year "AAAA": the
// reduced rate of the first bracket and the normal rate above it (where two
// normal rates coexist, that of the first 500 000). Texts quoting the law
// take them from here so that they follow the computation.
struct TauxImpotSocietes {
  double reduit;
  double normal;
};
TauxImpotSocietes TauxImpotSocietesAnnee(const std::string& annee);

// The part of the losses carried forward that the profit of the year "AAAA"
// absorbs (CGI art. 209 I): all of them up to the profit until 2010; from
// the years closed in 2011, 1 000 000 plus 60 % of the profit above it, 50 %
// from 2012. Never more than the losses carried nor the profit.
double DeficitImputable(int annee, double benefice, double deficitsReportes);

}  // namespace velmora
