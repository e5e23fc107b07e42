// The retirement income comparison: four products sized for the same yearly
// complement of income (periodic premiums ending in withdrawals or in an
// annuity, a single premium ending in an annuity or in withdrawals), each
// computed as its stand-alone study in the mode where the premium comes
// from the wished income.
#pragma once

#include "simulations/products/annuity_products_computation.h"
#include "simulations/products/product_context.h"
#include "simulations/products/retirement_comparison_record.h"

namespace velmora {

// The premiums of `duree` years, the first given and each following one
// indexed at the rate, added in single precision; 0 for no year.
float CalculeCumulPrimes(int duree, float taux, float premiere);

// A new comparison's assumptions (the key fields are the caller's): the
// years of saving and the wished complement, never below 0.
void ValeursDefautComplementRevenu(RSimComplementRevenu& s, int duree, double complement);

// Sizes the four products and keeps their premiums and the annuity's
// taxable fraction in the comparison.
void CalculeProduitsComplementRevenu(RSimComplementRevenu& s, const ContexteProduit& contexte,
                                     const CoefConversion& coef);

}  // namespace velmora
