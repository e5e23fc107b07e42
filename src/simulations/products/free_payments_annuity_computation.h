// Free payments during a payment phase, then the capital converted into a
// life annuity (with or without reversion to the partner), revalued each
// year net of the technical rate, its taxable part bearing the levies and,
// outside a PEP, the household's marginal income-tax rate.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "simulations/products/annuity_products_computation.h"
#include "simulations/products/free_payments_annuity_record.h"
#include "simulations/products/product_context.h"

namespace velmora {

// Row i of the product year table: the payment phase in c0 to c5, annuity
// year i in c6 to c13 (c10 the income tax and levies on the taxable part,
// c13 the marginal rate).
struct AnneeVersLibresRente {
  float c[14] = {};
};

struct EtudeVersLibresRente {
  std::array<AnneeVersLibresRente, kAnneesVersLibresRente> annees{};  // row i in element i - 1
  double coefficient = 0;
  bool coefficientNul = false;  // annuities due, but the table gave 0
  int generation = 0;
  bool echecImpot = false;  // the household's tax failed: the levies alone
};

using CoefRenteVersLibres = std::function<double(int reversion, int codeFrequence,
                                                 int codeTaux, int age, int anneeNaissance,
                                                 int ecartAge)>;

// Why a study cannot be computed; empty when it can.
std::string RefusVersLibresRente(const RSimVersLibresRente& r);

// The reversion percentage of the stored code: 0, 60 or 100.
int PourcentageReversion(int code);

// Origin codes of the annuity put among the household's incomes: the first
// year, the partner's retirement year.
inline constexpr int16_t kOrigineRenteVersLibres = 82;
inline constexpr int16_t kOrigineRenteVersLibresConjoint = 83;

// `foyer` gives the household's marginal rate in the first annuity year and
// in the partner's retirement year; without it (or when it fails) the
// annuity bears the levies alone.
EtudeVersLibresRente CalculeVersLibresRenteViagere(const RSimVersLibresRente& r,
                                                   const ContexteProduit& contexte,
                                                   const CoefRenteVersLibres& coef,
                                                   const TauxMarginalFoyer& foyer = {});

}  // namespace velmora
