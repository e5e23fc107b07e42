// The capital products' tariffs read from TARIF, and the computations run on
// the tariff of the study's product.
#pragma once

#include <string>

#include "simulations/products/capital_products_computation.h"

namespace velmora {

TarifAssureur TarifDuProduit(const RSimPrimeUnique& r);
TarifAssureur TarifDuCapitalDeces(const RSimCapitalDeces& r);

double TarifProduit(const RSimPrimeUnique& r, float age, float montant);
bool CalculeProduitCapital(ProduitCapital p, RSimPrimeUnique& r, const ContexteProduit& contexte,
                           TableProduitCapital& t, std::string* message);
bool CalculePrimesCapitalDeces(RSimCapitalDeces& r, std::string* message);

}  // namespace velmora
