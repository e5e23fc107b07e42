// The year rows of the savings studies: one row per year of the table, the
// age first (no decimals), then the amounts of the first columns (cents).
#pragma once

#include <string>

#include "simulations/products/annuity_products_computation.h"

namespace velmora {

void EcritLignesTableProduit(const std::string& cleImpression, const std::string& code,
                             const TableAnnuelleProduit& table, int colonnes);

}  // namespace velmora
