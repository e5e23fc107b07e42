// The chapter rows of the budget projection study ("IMPPROJBUD"), from the
// projection work area read as budget items (incomes, charges, taxes, loan
// payments) grouped under headings.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "simulations/projection/projpat_producer.h"

namespace velmora {

// The group budgets by year index: row 0 the whole (incomes less the rest),
// rows 1.. the heading groups.
using BudgetGroupes = GroupesProjection;
BudgetGroupes TotaliseGroupesBudget(int nombreEntrees);

// What is paid on the loan of the key during the calendar year: capital
// repaid, interest and insurance; 0 without its EMPRUNTS record.
double PayeEmpruntAnneeProjection(const std::string& cle, int annee);

void EcritLignesImpProjBud(const std::string& client, const std::string& cle);

}  // namespace velmora
