// Retirement savings ending in programmed partial withdrawals, single
// premium (PU) or periodic premiums (PP): the saving phase, the premium for
// wished withdrawals, the withdrawals until the account is used up, and the
// search of the first withdrawal that uses it up over a number of years.
// Each withdrawal is taxed on its gain part. One algorithm; what separates
// the two products is the table VarianteRetraits.
#pragma once

#include <string>

#include "simulations/products/annuity_products_computation.h"
#include "simulations/products/product_context.h"
#include "simulations/products/withdrawal_products_record.h"

namespace velmora {

struct VarianteRetraits {
  bool primesPeriodiques;
  const char* type;
  const char* codeImpression;
  const char* ligneParametres;
  const char* ligneCapitalisation;
  const char* ligneRetraits;
  const char* titreParametres;
};
extern const VarianteRetraits kRetraitsPU;
extern const VarianteRetraits kRetraitsPP;

inline constexpr int kRetraitsLignesMax = 50;

// Why a study cannot be computed; empty when it can.
std::string RefusRetraits(const RSimRetraitsPartiels& r, const ContexteProduit& contexte);

// The gain part of a withdrawal.
double CalculeAssietteRetrait(const RSimRetraitsPartiels& r, double montant);
// Income tax and social levies of a withdrawal from a contract aged
// `anciennete` years; a blank subscription date becomes the work date.
double CalculeImpotRetrait(RSimRetraitsPartiels& r, const ContexteProduit& contexte,
                           int anciennete, double montant);

// Saving rows 1 to Duree; sets CumulPrimes, ValeurReference, CapitalTerme.
TableAnnuelleProduit CalculeCapitalRetraits(const VarianteRetraits& v, RSimRetraitsPartiels& r,
                                            const ContexteProduit& contexte);
// The premium that funds DureeRetraits withdrawals from the wished Retrait.
void CalculePrimePourRetraits(const VarianteRetraits& v, RSimRetraitsPartiels& r,
                              const ContexteProduit& contexte);
// Withdrawals from Retrait until the account is used up (50 rows, age 99).
TableAnnuelleProduit CalculeRetraits(RSimRetraitsPartiels& r, const ContexteProduit& contexte);

// The years of withdrawal left once DureeRetraits is capped (50 years, age
// 99); the record keeps the capped value.
int PlafonneDureeRetraits(RSimRetraitsPartiels& r, const ContexteProduit& contexte);
// The first withdrawal (in and out) that leaves between -1 and 2 x the
// number of years after the last one, searched between lo and hi; the rows
// of the last value tried. No row when no year of withdrawal is left.
TableAnnuelleProduit RechercheRetrait(RSimRetraitsPartiels& r, const ContexteProduit& contexte,
                                      float& retrait, float lo, float hi);

}  // namespace velmora
