// The household's yearly income tax without the investment, by the study's
// tax mode: "1" none (the marginal rate stands in for it), "2" the yearly
// figures typed in the study recomputed by the income-tax engine, "3" the
// household's own return, with the furnished rentals it already lets
// declared in the BIC boxes year by year.
#pragma once

#include "simulations/furnished/furnished_flows.h"
#include "simulations/furnished/furnished_record.h"

namespace velmora {

// Year y of the study's tax table (all but the total) as the engine or the
// return left CalculImpot.
void EcritAnneeFiscaleNBIC(RSimNLMP& etude, int y);

// Tax mode "3": rebuilds from the dossier the furnished rentals of the
// study's kind ("02101" properties let professionally for letter "A",
// non-professionally for "B") into the study's BIC years, and what they
// carry into its first year (deferred depreciation, losses of the ten years
// before). Each loan of the household is scheduled once. Other modes: does
// nothing.
void CalculeLocationsMeubleesDossier(RSimNLMP& etude);

// Fills the study's FISCAL years 1 to DUREE + 1 (those up to 50 stored).
// Mode "3" runs only when asked to recompute (the stored figures are kept
// otherwise): it rebuilds the existing rentals first, refreshes the
// computation's activity from them and records what each year declares in
// calcul.CasesBIC. A member of an approved management centre is one whose
// COTISCGA is "O", a non-member "N"; any other value declares nothing.
void CalculeImpotSansInvestissementNBIC(CalculNBIC& calcul, RSimNLMP& etude,
                                        bool recalculSansInvestissement);

}  // namespace velmora
