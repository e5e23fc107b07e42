// A temporary death cover sized, year by year, so that the capital paid at
// a death in that year buys what the family needs: a life annuity for a
// beneficiary, or an income paid to the end of the cover.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "simulations/products/death_cover_income_record.h"
#include "simulations/products/product_context.h"

namespace velmora {

struct AnneeCapitalDeces {
  int annee = 0;
  int ageAssure = 0;
  int ageBeneficiaire = 0;  // life annuity only
  double capital = 0;       // insured
  double capitalNet = 0;    // after the fees
  double prime = 0;         // of the year
};

struct EtudeCapitalDeces {
  std::vector<AnneeCapitalDeces> annees;  // year k in element k - 1
  // A conversion coefficient of 0 met (the table lacks the generation).
  bool coefficientNul = false;
  int generation = 0;
};

// The premium rate of a tariff: insurer, product code, age, the amount that
// chooses the row, the amount of the fixed fee.
using TarifCapitalDeces = std::function<double(const std::string& assureur,
                                               const std::string& produit, int age,
                                               double montantLigne, float montantFrais)>;

// The annuity bought by one unit of capital (reversion, payment frequency,
// technical-rate code, age, birth year, age gap).
using CoefRenteDeces = std::function<double(int reversion, int codeFrequence, int codeTaux,
                                            int age, int anneeNaissance, int ecartAge)>;

// Why a study cannot be computed; empty when it can.
std::string RefusCapitalDeces(const RSimCapitalDecesRente& r);

// The tariff's product code: the first part on its 6 characters, then the
// second (the 9 characters of the tariff's key).
std::string ProduitTarifCapitalDeces(const RSimCapitalDecesRente& r);

// Life annuity: years 1 to the cover's end while the insured is under 99.
EtudeCapitalDeces CalculeCapitalDecesRenteViagere(const RSimCapitalDecesRente& r,
                                                  const ContexteProduit& contexte,
                                                  const TarifCapitalDeces& tarif,
                                                  const CoefRenteDeces& coef);

// Temporary income: the value at a death in year k (q = k - 1) of the
// incomes from then to the end of the cover.
double BesoinRenteTemporaire(const RSimCapitalDecesRente& r, int anneeTravail, int q);
// The capital invested net of its fee and of one year's yield.
double CapitalNetRenteTemporaire(const RSimCapitalDecesRente& r, int anneeTravail, int q,
                                 double capital);
EtudeCapitalDeces CalculeCapitalDecesRenteTemporaire(const RSimCapitalDecesRente& r,
                                                     const ContexteProduit& contexte,
                                                     const TarifCapitalDeces& tarif);

}  // namespace velmora
