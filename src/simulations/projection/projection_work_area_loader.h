// Fills the projection work area from a dossier, as the suite's projection
// screen leaves it for the asset and budget projection studies: the
// parameters the screen stores ("CYCLEDUREE", "CYCLEINFLA", the growth rates
// by class) and the household's assets, or its incomes and expenses, grouped
// under one heading per holder or per kind.
#pragma once

#include <string>

namespace velmora {

// The assets of the household (its common ones, then each person's), each
// growing at the rate of its class; loans and debts under their own heading.
void ChargeZoneProjectionBiens(const std::string& dossier);
// The household's incomes, expenses and income tax, each growing at the
// rate of its kind of flow.
void ChargeZoneProjectionBudget(const std::string& dossier);

}  // namespace velmora
