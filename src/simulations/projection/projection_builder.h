// Turns the copy dossier of a wealth projection into projection elements:
// every asset, income, expense, tax, debt and loan row of the copy becomes an
// element, evolved over the projected years and registered. The retirement
// dates of the client and the partner are settled on the way (the user asked
// when a stored date differs), and the copy receives the rows that the
// projection's flows need (pensions, the two catch-all movements, the two
// tax rows, the movements of savings and life-insurance contracts, the
// annuities of personal retirement contracts).
#pragma once

#include <string>

#include "simulations/projection/projection_records.h"

namespace velmora {

// Builds every element of the copy dossier named by CodeCopie.
void ConstruitElementsProjection(XProjection& projection);

// The retirement-influence code of a row's byte: "1" to "5" (or the codes 1
// to 5 that the projection writes back), anything else 0.
uint8_t CodeInfluence(int octet);

}  // namespace velmora
