// The property-sale study's comparison of keeping the property with selling
// it and placing the proceeds on a life-insurance contract, year by year.
// Pure: the producer gathers loans, yields and tax from the store and the
// legal tables, and passes them in.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "simulations/disposal/property_sale_record.h"

namespace velmora {

// The stored study's table holds the current year and 20 more; its producer
// refuses a longer duration. The table grows with the years asked.
inline constexpr int kDureeMaxCessionImmo = 20;

struct LigneEvolutionCession {
  double placement = 0;   // life-insurance side
  double total = 0;       // property side: value plus cash
  double inflation = 0;   // the sale value carried forward at inflation
  double valeurBien = 0;
  double fluxNet = 0;     // net cash of the property for the year
  double cumulFlux = 0;   // cash saved to the year's end, the year's included
  double epargneAvantFlux = 0;  // the cash saved before, grown over the year
  double capitalRestant = 0;  // the property's loans still owed at the year's end
};
using TableauEvolutionCession = std::vector<LigneEvolutionCession>;

// Copies the record's bytes (zeros when there are none) and drops the
// non-resident allowance unless the household's residence is abroad
// ("37004"): a stored flag alone does not make a non-resident. The sale of
// the main residence (own use, rubric "01001") is exempt: its gain taxes
// are cleared and added back to the net proceeds.
RSimCessImmo ChargeSimCessImmo(const std::vector<uint8_t>& octets,
                               const std::string& rubriqueResidence);

// Whole years a loan still runs: its periods not yet due, over its periods a
// year, rounded up; never negative.
int AnneesRestantesEmprunt(int periodes, int periodesParAn, int moisEcoules);

// What both comparisons share. Yields are net of social levies, one per
// further year (element r - 1 for year r).
struct HypothesesCession {
  double montantPlace = 0;
  double fraisEntree = 0;     // hundredths of a percent
  double valeurCession = 0;
  double taxeFonciere = 0;
  double taxeHabitation = 0;
  double revalorisation = 0;  // percent a year
  double inflation = 0;       // percent a year
  std::vector<double> rendementsNets;
};

// Own use: the loans' yearly cost runs while they do; the current year counts
// for the fraction of it left.
struct HypothesesUsage {
  HypothesesCession commun;
  double coutEmpruntAnnuel = 0;
  int anneesEmprunt = 0;
  double fractionAnnee = 1;   // months left in the current year / 12
};
TableauEvolutionCession CalculeEvolutionBienUsageCEImm3(const HypothesesUsage& h);

// Let: the rent and charges are indexed each year; the tax the rent costs the
// household is asked of the caller for each year's rental income.
struct HypothesesLoue {
  HypothesesCession commun;
  double loyer = 0;
  double indexationLoyer = 0;  // percent a year
  double coefficientLoyer = 1; // 0.86 for a study worked before 2006
  double fractionAnnee = 1;    // months left in the current year, with this one, / 12
  int annee = 0;               // the current year
  // Instalments a year and interest and insurance paid since the loans'
  // starts at 31 December, for the current year (element 0) and each further
  // one; and the interest paid at 1 January of the current year.
  std::vector<double> echeances;
  std::vector<double> interetsCumules;
  // Capital of the loans still owed at 31 December of each year, element 0
  // the current one.
  std::vector<double> capitalRestant;
  double interetsDebutAnnee = 0;
  std::function<double(double revenu, int annee)> impotLoyer;
};
TableauEvolutionCession CalculeEvolutionBienLoueCEImm3(const HypothesesLoue& h);

// The cells a comparison prints for its year k (1 = the year of the sale),
// as they stand at that year's end: the contract and the values grown k
// years (row k), the year's cash and the property side of row k - 1. Own
// use: placement, property side, inflation; let: placement, property's
// value, year's cash, cash saved before it, property side, inflation.
std::vector<double> CellulesAnneeComparaison(const TableauEvolutionCession& t, size_t k,
                                             bool loue);

// The life-insurance account fed by the let property's cash: a year short of
// cash pays into it, a year with cash to spare takes it out; the sale's
// proceeds are paid in year 1. Element k - 1 for year k.
struct FluxAssuranceVieCession {
  std::vector<double> versements;
  std::vector<double> retraitsNets;
};
FluxAssuranceVieCession FluxAssuranceVieCEImm3(const TableauEvolutionCession& tableau,
                                                double soldeNet);

}  // namespace velmora
