// The balance of a furnished-rental study over its whole period: receipts
// and expenses, the result, the resale at term (after the tax on the gain,
// the loans still owed and the VAT to repay) and the gain in wealth, shown
// on the entry window with the pie chart of the receipts or written as
// print rows.
#pragma once

#include <string>

#include "simulations/furnished/furnished_cash_flow.h"
#include "simulations/furnished/furnished_flows.h"
#include "simulations/furnished/furnished_record.h"
#include "simulations/realestate/rental_summary.h"

namespace velmora {

struct BilanNBIC {
  BilanOperation Operation;  // the lists, their totals and the value at term
  double ImpotPlusValue = 0;
  double TVAReverser = 0;
  double SoldeCession = 0;  // value at term less the three above and the loans owed
};

// The VAT given back when the letting stops before twenty years: a
// twentieth of it for each year short.
double TVAReverserNBIC(const RSimNLMP& etude);

// The receipts carry the palette colours of `couleurs` (index = the chart
// colour code); the chart draws them.
BilanNBIC DresseBilanNBIC(const CalculNBIC& calcul, const RSimNLMP& etude,
                          const EmpruntsCalculNBIC& prets, const CouleursBilan& couleurs = {},
                          const std::string& couleurTVA = {});

TextesBilan RedigeTextesBilanNBIC(const BilanNBIC& b, const std::string& edition);

// The chart's script lines (the personal financing as a negative slice).
std::vector<std::pair<std::string, std::string>> ScriptGrapheBilanNBIC(const BilanNBIC& b,
                                                                       const CouleursBilan& couleurs,
                                                                       const std::string& dossier);

// Mode 1: the open entry window, with the chart drawn into the work folder's
// "VELMORA.WMF"; mode 2: the print rows of job `cleImpression`.
void EtablitBilanNBIC(int mode, const std::string& cleImpression, const CalculNBIC& calcul,
                      const RSimNLMP& etude, const EmpruntsCalculNBIC& prets);

}  // namespace velmora
