// Section 2 of form 2042: income from savings accounts, listed securities
// and holdings in companies, as household totals.
#pragma once

#include <string>

namespace velmora {

class Ovd2042;

// Up to the 2004 incomes dividends carry the tax credit (1.5-fold, half of
// it credited); holdings above 35 % of a company, the couple's shares added,
// count as other income. Under fiscal option "2" of person 1 the securities
// are left out; holdings always count.
void RemplitRevenusCapitaux2042(const std::string& client, const std::string& annee, int mode,
                                Ovd2042* objet);

}  // namespace velmora
