// The tax-synthesis chapter ("IMPSYFI"): on one page the household's income
// tax with its marginal bracket, its rental and investment incomes and social
// levies, the IFI with its marginal bracket, and the succession duties of
// each order of death.
#pragma once

#include <string>

namespace velmora {

// The income-tax chapter's rows under the job key; the campaign comes from
// the dossier's tax option.
void EcritImpotRevenuSyfi(const std::string& dossier, const std::string& cle);

// Nothing is written unless the dossier's CLIPART is found, copies is above 0
// and one section flag (CLIPART item 74: income tax, IFI, succession) is "O".
// The chapter opens its own wait window and closes it.
void PrepareImpSyfi(const std::string& dossier, int exemplaires, const std::string& cleImpression = "");

}  // namespace velmora
