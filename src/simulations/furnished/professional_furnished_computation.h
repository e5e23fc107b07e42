// The professional furnished letting study's yearly tax: the investment's
// receipts, charges, loan interest and depreciation, then the furnished
// result of each year with its deferred depreciation and the household's
// income tax without (pass 0) and with (pass 1) the investment. Simpler than
// the furnished-rental study: no carried operating losses, no reduction, no
// existing activity.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "exchange/tax/income_tax_engine.h"
#include "exchange/tax/typed_year_tax.h"
#include "simulations/furnished/professional_furnished_record.h"

namespace velmora {

// One computation of a study. Rows are study years 1 to D + 2 (row 0
// unused), D the study's duration; the record's years beyond 35 read as 0.
// Nothing is written back to the record.
struct CalculLMP {
  int Duree = 0;
  // What the investment brings each year.
  std::vector<double> Recettes, ChargesDeductibles, InteretsEmprunt, Amortissement;
  // Columns numbered from 1. The furnished result, pass 0 in 1 to 4 and
  // pass 1 in 5 to 8: taxable result after depreciation, depreciation
  // deferred in the year, deficit before depreciation, deferred depreciation
  // carried into the year. The tax: 1 the shares, 2 to 6 without the
  // investment (taxable base, marginal rate in percent, reductions, social
  // levies, total tax), 7 to 11 with it, 12 the year's saving (6 - 11).
  std::vector<std::array<double, 13>> FluxFonciers;
  std::vector<std::array<double, 15>> ImpotsAnnuels;
  // The cash of the year: 1 rents, 2 charges, 3 own funds and contract
  // payments, 4 loan payments, 5 the tax saving received, 6 the net flow.
  std::vector<std::array<double, 10>> Tresorerie;
  double TauxRendementInterne = 0;  // a fraction
  // Said to the user once per computation.
  std::vector<std::string> Messages;

  explicit CalculLMP(const RSimLMP& etude);
  int Lignes() const { return Duree + 2; }
};

// The stored duration, kept within the 99 rows of the study's year tables.
int DureeEtudeLMP(const RSimLMP& etude);
// Year y (from 1) of a yearly array of the record; 0 beyond the 35 stored.
double ValeurAnneeLMP(const AnneesLMP& annees, int y);

// The share of the loans' interest that finances the investment: the
// investment over the loans when they are larger, else all of it.
double PartInteretsLMP(const RSimLMP& etude, const RSimLMPEmprunt emprunts[kEmpruntsLMP]);

// Fills the four flows for years 1 to D + 1, afresh on each call. Letter
// "B" puts charges and interest with the depreciation; letters "A" and "B"
// depreciate building, furniture and set-up costs, any other letter none.
// A depreciation period of 0 or less is taken as 1, said once.
void CalculeFluxAnnuelsLMP(CalculLMP& calcul, const RSimLMP& etude,
                           const RSimLMPEmprunt emprunts[kEmpruntsLMP]);

// A professional letting's profit bears, from the incomes of 2017, the
// contributions of a self-employed trader (social-charges engine) instead of
// the levies on capital income.
using CotisationsLMP = std::function<double(const RSimLMP& etude, double benefice, int annee)>;

// What the tax of a pass asks of the stored scales and the tax engines: the
// contributions above, the marginal rate (a fraction) of a bracket in a
// campaign's scale, and the household's tax of a campaign on the figures
// typed.
struct MoteursFiscauxLMP {
  CotisationsLMP cotisations;
  std::function<double(uint8_t tranche, int16_t campagne)> tauxBareme;
  std::function<RCalculImpot(const std::string& dossier, const std::string& campagne,
                             const ImpotAnneeSaisie& saisie)>
      impotAnnee;
};

// The pass's columns for years 1 to D + 1 from the flows as they stand
// (pass 0 runs before CalculeFluxAnnuelsLMP and clears the tables first).
// Tax mode "1" takes the marginal rate of the record's bracket; "2" and "3"
// run the income-tax engine on the record's yearly figures, the pass's
// result moving only the taxable income.
void CalculeFiscaliteAnnuelleLMP(CalculLMP& calcul, const RSimLMP& etude, int passe,
                                 const MoteursFiscauxLMP& moteurs);

// The taxable result of one year's four result columns: the profit after
// the carried depreciation, or minus the deficit before depreciation.
double ResultatImposableLMP(double benefice, double differe, double deficit, double reporte);

// What the study says on its first page when its kind contradicts the two
// conditions of professional furnished letting it can test (CGI art.
// 155 IV, as they stand since the 2009 incomes): the household's yearly
// receipts of the letting above 23 000 euros, and above its other income
// from work (salaries, business, farm and non-commercial profits, managers'
// pay). Empty when the kind fits, or for an acquisition before 2009.
std::string PhraseConditionsLMP(const std::string& lettre, int anneeAcquisition, double recettes,
                                double autresRevenus);


}  // namespace velmora
