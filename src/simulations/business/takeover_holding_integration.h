// "IMPSIMH1": the associates and an investment fund bring equity to a holding
// that borrows the rest (a senior loan, possibly a mezzanine debt), buys the
// target and lives on its dividends; under tax integration the group pays one
// corporate tax on the target's result less the holding's interest.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "simulations/business/takeover_record.h"

namespace velmora {

inline constexpr int kDerniereLigneHolding = 14;

// One year of the holding's table.
struct RLigneRentabiliteHolding {
  std::string Libelle;                    // "An 1", ...
  std::array<std::string, 4> Commentaire; // the first year only
  double R = 0;  // result of the target
  double Q = 0;  // corporate tax of the target on R
  double t = 0;  // payout ratio
  double D = 0;  // dividends paid up to the holding
  double I = 0;  // interest borne by the holding
  double K = 0;  // capital repaid
  double F = 0;  // share of costs on the dividends
  double X = 0;  // taxable result of the group
  double T = 0;  // corporate tax of the group
  double E = 0;  // surplus of the year
  double C = 0;  // cumulated surplus
  double Y = 0;  // return on equity, percent
};

// The share of costs taxed on dividends between companies of an integrated
// group, by the year "AAAA" the financial year opened in; `premierExercice`:
// the distributing company joined the group within the year.
double QuotePartFraisDividendesGroupe(const std::string& annee, bool premierExercice);

// The yearly shortfalls of the mezzanine's coupon r1 against the lender's
// target r2 (percent) on capital M, capitalised at r2 over the years. With
// the display flag the table is also shown in a host window.
double CalculePrimeNonConversion(int annees, bool affiche, double r2, double r1, double M);

// The table from the work year on, rows 0 to at most `derniere`; `avecPrime`
// counts the mezzanine and its premium repaid the year the mezzanine ends.
// Returns the number of rows, or -1 when neither loan is complete (the rows
// are then only cleared).
int CalculeTableRentabiliteHolding(const RSimRepr& etude, int option, bool avecPrime,
                                   int anneeDebut, int derniere,
                                   std::vector<RLigneRentabiliteHolding>& lignes);

// The same for the work year, the commentary rows of the first year written
// under the job; `nombre` is left as it was when nothing is computed.
void CalculeRentabiliteHolding(const RSimRepr& etude, bool avecPrime, int& nombre,
                               std::vector<RLigneRentabiliteHolding>& lignes, int derniere,
                               int option, const std::string& cleImpression);

void PrepareImpSimH1(const std::string& cleSimulation, const std::string& cleImpression);
void EcritEnteteImpSimH1(const std::string& cleSimulation, const std::string& cleImpression);
void EcritRentabiliteSimH1(const std::string& cleSimulation, const std::string& cleImpression);

}  // namespace velmora
