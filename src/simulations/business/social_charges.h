// The yearly compulsory social contributions of a self-employed professional
// or of a company manager.
#pragma once

#include "simulations/business/social_charges_record.h"
#include "simulations/business/social_charges_statement.h"
#include "simulations/business/social_charges_work.h"

namespace velmora {

// Reads from the store what the year of the record needs: the ceiling of its
// year, the CSG and CRDS rates of that year, the agent's declared amount.
// No contribution class is found here: callers holding the person's own
// class set it.
ContributionContext ContexteChargesSociales(const RChargesSociales& r);

// Computes the year the record describes and writes every amount into it;
// returns TotalCotisations. The statement, when asked for, receives the
// lines of the statement computation (empty for the summed branches).
double CalculeChargesSociales(RChargesSociales& r, const ContributionContext& ctx,
                              Decompte* decompte = nullptr);

// The same with the context read from the store.
double CalculeChargesSociales(RChargesSociales& r);

// The CSG and CRDS base of the year the record describes, once computed: the
// income with the contributions it bears, on the contributions' own base
// (from 2025 less the single base's allowance). The training and union
// contributions are not social-security contributions and stay out of it.
double AssietteCSGIndependants(const RChargesSociales& r, double revenu, double cotisations);

// True when the record takes the statement computation.
bool ChargesParDecompte(const RChargesSociales& r);

}  // namespace velmora
