// The share-sale computation: which shares of which lot each person sells,
// the gains, their allowances, the income tax, levies and high-income
// contribution, and what each party has left to reinvest. It works in place
// on the loaded study and reads the holdings, the persons and the
// household's tax record of the open dossier.
#pragma once

#include <string_view>

#include "simulations/disposal/business_gain_rules.h"
#include "simulations/disposal/share_sale_record.h"

namespace velmora {

// The whole computation. A study where no person both holds and sells
// rights keeps its stored results.
void CalculeSimulationCession(ShareSaleStudy& etude);

// One person's lots (p = 1 or 2): their order, the shares sold lot by lot,
// the gain per share, the allowances, and the person's acquisition value
// and gross gain.
void CalculeLotsCession(ShareSaleStudy& etude, int p);

// Whether a lot's gain per share takes a holding-period scale at all: a gain,
// or a loss when the person has no deferred gain.
bool LotSousBaremeCession(const RSimCession& s, int p, double pvTitre);
// The facts that choose a lot's scale, for a sale on dateTravail; the dates
// must outlive the answer.
LotBaremeCession FaitsLotCession(const ShareSaleStudy& e, int p, std::string_view dateTravail,
                                 std::string_view dateLot);

// Brings each person's sold, given and directly sold percentages within the
// rights the person holds, in that order of priority.
void PlafonneDroitsCedes(RSimCession& sim);

// Put in the study's note when the differential contribution on high incomes
// applies to the sale's year but the dossier gives no taxable income.
inline constexpr const char* kNoteSansRevenuReference =
    "Contribution différentielle sur les hauts revenus non comptée : le dossier ne donne pas le "
    "revenu imposable du foyer.";

// Rebuilds the reinvestment lines of the gifts; a full table is told in the
// study's notes.
void ActualiseTableReinvestissement(ShareSaleStudy& etude);

// First and last person of the sale (1 or 2); first > last: nobody sells.
struct PlageCedants {
  int premier = 1;
  int dernier = 2;
};
PlageCedants DonnePlageCedants(const RSimCession& sim);

}  // namespace velmora
