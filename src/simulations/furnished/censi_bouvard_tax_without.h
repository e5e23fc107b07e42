// The Censi-Bouvard study (print code "IMPSIMNLMP"): an older computation of
// the stored furnished-rental study, run only to print it. Its work tables,
// and its first step: the household's tax of each study year without the
// investment. In tax mode "3" the household's land income is rebuilt from
// the dossier's own rental returns and declared year by year, its deficits
// carried ten years; the furnished-rental boxes stay at 0.
#pragma once

#include <array>
#include <vector>

#include "simulations/furnished/furnished_flows.h"
#include "simulations/furnished/furnished_record.h"
#include "simulations/realestate/rental_result.h"

namespace velmora {

// The land-income boxes one study year declares ("4BA" to "4BE").
struct CasesFoncieresNLMP {
  double BA = 0, BB = 0, BC = 0, BD = 0, BE = 0;
};

// The year's land-income boxes, in whole euros, to the outside computation.
void DeclareCasesFoncieresNLMP(const CasesFoncieresNLMP& cases);

// One computation of the study. Rows are study years 1 to DUREE + 2 (row 0
// unused), columns numbered from 1 as the print rows read them.
struct CalculNLMP {
  // The investment's yearly activity (receipts, deductible charges, loan
  // interest, amortisation), its reduction base and the study's duration.
  CalculNBIC Flux;
  // Furnished-rental result without (1 to 4) and with (5 to 8) the
  // investment: taxable result, amortisation deferred in the year, deficit
  // of the year, carried stock.
  std::vector<std::array<double, 13>> FluxFonciers;
  // Shares; then without the investment (2 to 7) and with it (8 to 13):
  // taxable income, marginal rate in percent, reductions, social levies,
  // total, reductions above the tax; 14 the year's tax saving (6 - 12).
  std::vector<std::array<double, 15>> ImpotsAnnuels;
  // Rents, charges, non-deductible charges, own funds, loan payments, tax
  // saving received, net flow (1 to 7).
  std::vector<std::array<double, 10>> Tresorerie;
  // Rents less charges, contract payments, loan payments, tax saving
  // received, net (1 to 5).
  std::vector<std::array<double, 6>> Effort;
  // Tax mode "3": the land-income boxes of each study year.
  std::vector<CasesFoncieresNLMP> CasesFoncieres;

  // Sized for the study's duration; the investment's activity starts empty.
  explicit CalculNLMP(const RSimNLMP& etude);
  int Duree() const { return Flux.Duree; }
  int Lignes() const { return Flux.Duree + 2; }
};

// The dossier's land income of one study year, revalued.
struct RevenusFonciersAnneeNLMP {
  // Common regime (categories 35001 to 35201) and the other regimes (35202
  // to 35303): rents, loan interest, charges; historic monuments (35304):
  // net result. The latter needs no split of its deficit.
  ColonnesFoncieres Colonnes;
  // A property in deficit whose works give the raised ceiling ("02013",
  // "02017") was the last common-regime property of the year.
  bool PlafondMajore = false;
};

struct RevenusFonciersNLMP {
  std::vector<RevenusFonciersAnneeNLMP> Annees;  // study years 1 to DUREE + 1
  DeficitsParAge Deficits{};  // the client's earlier deficits, by age
};

// The dossier's land income by study year (tax mode "3"; empty otherwise):
// every rental return of the client, its charges with the year's tax
// depreciation, the interest of the loans that finance the property for the
// year (the 2023 returns keep the interest declared), rents and charges
// revalued by EVOLREV % a year, linearly.
RevenusFonciersNLMP CalculeRevenusFonciersEtude(const RSimNLMP& etude, int duree);

// Fills the record's yearly tax table for study years 1 to DUREE + 1 by the
// tax mode: "1" clears it (the marginal rate stands in), "2" taxes the typed
// years through the engine, "3" taxes the household's return with its land
// income, also filling ImpotsAnnuels columns 1 to 6 and CasesFoncieres.
void CalculeImpotSansInvestissementNLMP(CalculNLMP& calcul, RSimNLMP& etude);

}  // namespace velmora
