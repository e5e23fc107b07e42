// Internal rate of return by bisection: the yearly rate at which a series of
// payments, each invested at the start of its period and compounded to the
// end of the last one, grows to a given final value.
//
// One shared block: allocate, set the parameters, add the flows, solve (as
// often as wanted, for different final values), free.
#pragma once

#include <cstdint>

namespace velmora {

inline constexpr int MaxFluxTxRdtInt = 600;

struct RTxRdtInt {
  float Flux[MaxFluxTxRdtInt + 1];  // period p in element p; element 0 unused
  float Bas;        // lower bound of the search
  float Haut;       // upper bound of the search
  float Precision;  // stop when Haut - Bas is no longer above it
  float Cible;      // final value sought by the last solve
  float Tolerance;  // stop when the final value is this close to the target
  int32_t Nombre;   // periods used, 0 to 600
  bool Trouve;      // the last solve found a rate (see CalculeTxRdtInt)
};

// The block of the module; null outside allocate/free.
extern RTxRdtInt* TxRdtInt;

void AlloueTxRdtInt();
void LibereTxRdtInt();

// Stores the search parameters; the flows stay as they are. A count outside
// 0..600 is refused: nothing is stored but a count of 0, so that no solve
// runs on flows the block cannot hold. Returns false when refused.
bool ParametreTxRdtInt(int nombre, float bas, float haut, float precision,
                       float tolerance);

// Adds the amount to the flow of the period; a period outside 1..count is
// ignored.
void AjouteFluxTxRdtInt(int periode, float montant);

// The rate whose final value lies within the tolerance of the target. A
// target outside the final values at Bas and Haut (a target of nothing, with
// Bas at -100 %, among them) has no solution, and so has a search that ends
// against a bound: the result is 0 with Trouve false. A search that
// narrows to a rate strictly inside the bounds without meeting the tolerance
// still found the rate to the precision asked (Trouve true).
float CalculeTxRdtInt(float cible);

// The same with the target standing at the end of period `periodeTerme`
// (the study's term) rather than of the last one: the flows of the periods
// after it are brought back to it.
float CalculeTxRdtIntAuTerme(float cible, int periodeTerme);

// Whether the last CalculeTxRdtInt found a rate.
bool TxRdtIntTrouve();

}  // namespace velmora
