#include "calc/finance/rate_of_return.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace velmora {

RTxRdtInt* TxRdtInt = nullptr;

namespace {
std::unique_ptr<RTxRdtInt> blocTxRdtInt;
}  // namespace

void AlloueTxRdtInt() {
  blocTxRdtInt = std::make_unique<RTxRdtInt>();  // value-initialised: all zero
  TxRdtInt = blocTxRdtInt.get();
}

void LibereTxRdtInt() {
  blocTxRdtInt.reset();
  TxRdtInt = nullptr;
}

bool ParametreTxRdtInt(int nombre, float bas, float haut, float precision,
                       float tolerance) {
  if (!TxRdtInt) return false;
  TxRdtInt->Bas = bas;
  TxRdtInt->Haut = haut;
  TxRdtInt->Precision = precision;
  TxRdtInt->Tolerance = tolerance;
  if (nombre < 0 || nombre > MaxFluxTxRdtInt) {
    TxRdtInt->Nombre = 0;
    return false;
  }
  TxRdtInt->Nombre = nombre;
  return true;
}

void AjouteFluxTxRdtInt(int periode, float montant) {
  if (!TxRdtInt || periode < 1 || periode > TxRdtInt->Nombre) return;
  TxRdtInt->Flux[periode] += montant;
}

namespace {
float ValeurFinale(const RTxRdtInt& b, float r) {
  float v = 0.0f;
  for (int p = 1; p <= b.Nombre; ++p) v = (v + b.Flux[p]) * (1.0f + r);
  return v;
}
}  // namespace

float CalculeTxRdtInt(float cible) { return CalculeTxRdtIntAuTerme(cible, TxRdtInt ? TxRdtInt->Nombre : 0); }

float CalculeTxRdtIntAuTerme(float cible, int periodeTerme) {
  if (!TxRdtInt) return 0.0f;
  RTxRdtInt& b = *TxRdtInt;
  // The flows after the term come back to it at the rate sought.
  const int apres = std::clamp(b.Nombre - periodeTerme, 0, b.Nombre);
  const auto valeurAuTerme = [&b, apres](float r) {
    const float v = ValeurFinale(b, r);
    // At -100 % nothing is left at the end, nor at the term.
    return apres == 0 || r <= -1.0f ? v : static_cast<float>(v / std::pow(1.0 + r, apres));
  };
  b.Cible = cible;
  b.Trouve = false;
  float lo = b.Bas;
  float hi = b.Haut;
  // A target the bounds do not strictly enclose has no rate. At -100 % every
  // series is worth nothing: nothing left at term is no rate at all, not a
  // rate a hair above -100 % that a money tolerance would accept.
  if (hi - lo > b.Precision) {
    const float vBas = valeurAuTerme(lo), vHaut = valeurAuTerme(hi);
    if (!(std::min(vBas, vHaut) < cible && cible < std::max(vBas, vHaut))) return 0.0f;
  }
  float r = 0.0f;
  bool trouve = false;
  bool bute = true;  // the search has not left the bounds yet
  while (hi - lo > b.Precision && !trouve) {
    r = (hi - lo) / 2.0f + lo;
    const float v = valeurAuTerme(r);
    if (std::fabs(cible - v) <= b.Tolerance) {
      trouve = true;
    } else if (v > cible) {
      hi = r;
    } else {
      lo = r;
    }
  }
  // Without the tolerance met, the rate is only a rate when the target was
  // bracketed: both bounds moved inwards.
  if (!trouve) bute = (lo == b.Bas || hi == b.Haut);
  if (!trouve && bute) return 0.0f;
  b.Trouve = true;
  return r;
}

bool TxRdtIntTrouve() { return TxRdtInt && TxRdtInt->Trouve; }

}  // namespace velmora
