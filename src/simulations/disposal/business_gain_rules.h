// The legal rules of the gains on selling company shares: the holding-period
// allowances (CGI art. 150-0 D), the retiring manager's fixed allowance
// (art. 150-0 D ter) and the high-income contribution (art. 223 sexies).
// Dates are AAAAMMJJ texts compared as texts; each rule answers for the work
// date of the sale, so a study dated before a change keeps the older rule.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Which holding-period scale a lot takes.
enum class BaremeDetention { Aucun, Ordinaire, Renforce };

// The facts of one lot that choose its scale.
struct LotBaremeCession {
  std::string_view dateTravail;   // the sale's work date
  bool cessionFamiliale = false;  // sale within the family group
  int regime = 0;                 // 0 ordinary, 1 founders, 2 departure into retirement
  bool optionPFU = false;         // flat tax chosen
  std::string_view dateLot;       // acquisition date of the lot
  double anneesCreateurs = 0;     // years from the founders' reference date to the lot
  bool abattementFixe = false;    // the fixed allowance applies to the person (see below)
};

BaremeDetention BaremeLotCession(const LotBaremeCession& lot);

// The part of a gain that stays taxable after the allowance of the scale
// for a holding of that many years (1 without a scale).
double CoefficientImposableDetention(BaremeDetention bareme, double annees);

// The allowance a lot's row prints, from the same scales: "Non exonéré" for
// a lot that takes none (or that the caller says is not concerned: no gain,
// or a loss while gains are deferred), "PFU" under the flat tax from 2018,
// "Abat 500 K€+PFU" / "+IR" for the retiring manager's fixed allowance, else
// the rate ("65 %" before 2018, "Abat 65 %" from 2018).
std::string LibelleAbattementLotCession(const LotBaremeCession& lot, double annees,
                                        bool lotConcerne);

inline constexpr double kAbattementFixeDirigeant = 500000;

// How the fixed allowance works at the sale's date: before 2018 it is shared
// over all the managers' shares sold and needs no option; from 2018 to its
// last day each manager who chose it has his own; after that there is none.
enum class RegleAbattementFixe { PartageEntreDirigeants, ParDirigeantSurOption, Aucun };
RegleAbattementFixe RegleAbattementFixeDirigeant(std::string_view dateTravail);

// The high-income contribution of a reference income, for a couple taxed
// together or a single person.
double ContributionHautsRevenus(double revenu, bool couple);

}  // namespace velmora
