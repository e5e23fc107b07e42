// The legal rules of the gains on selling company shares: the holding-period
// allowances (CGI art. 150-0 D), the retiring manager's fixed allowance
// (art. 150-0 D ter) and the high-income contribution (art. 223 sexies);
// and those of transferring a sole proprietorship: the exemptions of small
// businesses (art. 151 septies, 238 quindecies), of the retiring owner
// (art. 151 septies A) and the allowance on the buildings' long-term gain
// (art. 151 septies B).
// Dates are AAAAMMJJ texts compared as texts; each rule answers for the work
// date of the sale, so a study dated before a change keeps the older rule.
#pragma once

#include <cstdint>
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

// The same for an exceptional income (CGI art. 223 sexies II): a reference
// income above 1.5 times the average of the two years before, each of them
// at or under the first threshold, pays twice the contribution of half of it
// plus half that average; any other pays the plain one.
double ContributionHautsRevenusLissee(double revenu, bool couple, double anneeMoins1,
                                      double anneeMoins2);

// The differential contribution on high incomes (CGI art. 224) of a
// household's incomes of `anneeRevenus`, from its reference income and what
// it already pays of income tax and of the contribution above; 0 for the
// years the article does not cover.
struct FoyerContributionDifferentielle {
  int anneeRevenus = 0;
  double revenu = 0;   // reference income, without the fixed allowance of art. 150-0 D ter
  double impots = 0;   // income tax, flat levies and the art. 223 sexies contribution
  bool couple = false;
  int personnesACharge = 0;
};
bool ContributionDifferentielleApplicable(int anneeRevenus);
double ContributionDifferentielleHautsRevenus(const FoyerContributionDifferentielle& f);

// Transfer of a sole proprietorship.

// The thresholds between which an exemption falls in a straight line from
// whole (below `bas`) to none (above `haut`).
struct SeuilsExoneration {
  double bas, haut;
};
SeuilsExoneration SeuilsExonerationServices();  // art. 151 septies, services turnover
SeuilsExoneration SeuilsExonerationVentes();    // art. 151 septies, sales + services
// Art. 238 quindecies, by the value of the business at the transfer's date.
SeuilsExoneration SeuilsExonerationValeur(std::string_view dateTransmission);
// Exempt percentage of an amount under those thresholds.
double TauxExonerationSeuils(const SeuilsExoneration& s, double montant);

// Holding years from which the small businesses' and the retiring owner's
// exemptions open.
inline constexpr double kAnneesActiviteExoneration = 5;

// The part of a building's long-term gain left after the allowance of 10 %
// a year held beyond the fifth.
double TauxAbattementImmeuble151SeptiesB(int anneesDetention);

// Regime bits of an outcome.
enum RegimeExonerationEI : uint8_t {
  kRegime151SeptiesServices = 1,
  kRegime151SeptiesVentes = 2,
  kRegime238Quindecies = 4,
  kRegime151SeptiesA = 8,
};

// What the exemptions are evaluated on. Gains: g1 short-term of the business,
// g2 short-term of the buildings, g3 short-term losses, g5 long-term of the
// business, g6 taxable long-term of the buildings, g7 long-term losses.
// Rates are fractions; `tmi` in percent.
struct FaitsExonerationEI {
  std::string_view dateTransmission;
  double anneesDetention = 0;
  double chiffreAffairesVente = 0, chiffreAffairesServices = 0;
  double valeur = 0;  // of the business, as art. 238 quindecies measures it
  bool exclusion151Septies = false;
  bool option151SeptiesA = false;
  double g1 = 0, g2 = 0, g3 = 0, g5 = 0, g6 = 0, g7 = 0;
  double tmi = 0;
  double tauxForfaitaire = 0, csgActivite = 0, crds = 0;
  double prelevementsLongTerme = 0;  // the social levies on the long-term gains
};

// One regime with its four exempt percentages (income tax on the business,
// on the buildings, levies on the business, on the buildings) and the bases
// they leave.
struct CandidatExonerationEI {
  uint8_t regime = 0;
  double taux[4] = {};
  double baseImpotCourtTerme = 0, baseImpotLongTerme = 0;
  double basePSCourtTerme = 0, basePSLongTerme = 0;
  double cout = 0;
};

struct EvaluationExonerationEI {
  double tauxServices = 0, tauxVentes = 0, tauxValeur = 0;
  CandidatExonerationEI septies, quindecies;
  // The one applied: art. 238 quindecies only when strictly cheaper.
  const CandidatExonerationEI& retenu() const {
    return quindecies.cout < septies.cout ? quindecies : septies;
  }
};

// The evaluation that the sale and the donation of a sole proprietorship
// share, so that the two studies of one business agree.
EvaluationExonerationEI EvaluateBusinessTransferExemptions(const FaitsExonerationEI& f);

}  // namespace velmora
