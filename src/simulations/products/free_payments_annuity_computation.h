// Free payments during a payment phase, then the capital converted into a
// life annuity (with or without reversion to the partner), revalued each
// year net of the technical rate, its taxable part bearing the levies.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "simulations/products/free_payments_annuity_record.h"
#include "simulations/products/product_context.h"

namespace velmora {

// Row i of the product year table: the payment phase in c0 to c5, annuity
// year i in c6 to c13.
struct AnneeVersLibresRente {
  float c[14] = {};
};

struct EtudeVersLibresRente {
  std::array<AnneeVersLibresRente, kAnneesVersLibresRente> annees{};  // row i in element i - 1
  double coefficient = 0;
  bool coefficientNul = false;  // annuities due, but the table gave 0
  int generation = 0;
};

using CoefRenteVersLibres = std::function<double(int reversion, int codeFrequence,
                                                 int codeTaux, int age, int anneeNaissance,
                                                 int ecartAge)>;

// Why a study cannot be computed; empty when it can.
std::string RefusVersLibresRente(const RSimVersLibresRente& r);

// The reversion percentage of the stored code: 0, 60 or 100.
int PourcentageReversion(int code);

EtudeVersLibresRente CalculeVersLibresRenteViagere(const RSimVersLibresRente& r,
                                                   const ContexteProduit& contexte,
                                                   const CoefRenteVersLibres& coef);

}  // namespace velmora
