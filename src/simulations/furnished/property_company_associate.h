// The client's cash as associate of the SCI, year by year, for his share of
// the shares: rent and charges, the money he puts in, his share of the loan,
// the dividends of an SCI under corporate tax and their tax, and the
// household's tax saving. Run after the household's tax and the company
// tables, before the usufruct is valued.
#pragma once

#include "simulations/furnished/property_company_household_tax.h"

namespace velmora {

// 1 receipts, 2 charges, 3 (0), 4 contributions, 5 loan, 6 tax, 7 net cash;
// 8 and 9 stay 0.
extern TableFoyerSCI<9> TabTresorerie;

void CalculeTresorerieAssocieSCI();

// The income tax on a distribution whose rates are those of calendar year
// `anneeTaux`: the single flat levy from 2018; before, 60 % of it (the 40 %
// allowance) at the marginal rate (method "1") or by the scale (methods "2",
// "3") on the household's figures of study year `entree` and the campaign
// of its incomes; 0 for another method. Social levies are not included.
double ImpotRevenuDistributionSCI(int anneeTaux, int entree, double montant);

}  // namespace velmora
