#include "exchange/outside/call_layer.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "exchange/outside/box_codes.h"
#include "exchange/outside/tax_library.h"
#include "exchange/outside_program.h"
#include "exchange/tax/return_computation.h"
#include "foundation/host/host_bridge.h"
#include "foundation/settings/startup_defaults.h"

namespace velmora {
namespace {

std::unique_ptr<BibliothequeCalculOvd> gBibliotheque;
bool gChargee = false;

}  // namespace

BibliothequeCalculOvd* BibliothequeCalcul() { return gBibliotheque.get(); }
bool BibliothequeCalculChargee() { return gChargee; }

void InstalleBibliothequeCalcul(std::unique_ptr<BibliothequeCalculOvd> library) {
  gBibliotheque = std::move(library);
  gChargee = true;
}

void LibereBibliothequeCalcul() {
  gBibliotheque.reset();
  gChargee = false;
}

void AffecteCaseEntreeOvd(int16_t box, double value) {
  auto* lib = BibliothequeCalcul();
  if (!lib || !std::isfinite(value)) return;
  const double arrondi = std::nearbyint(value);  // default rounding: half to even
  const auto entier = static_cast<int32_t>(static_cast<int64_t>(arrondi));
  lib->AffecteCaseEntree(box, entier);
  if (LitCaseEntreeOvd(box) != entier) EnvoieCommandeWD("ERREUR,Erreur dll Ovd : " + NomCaseDR(box));
}

int32_t LitCaseEntreeOvd(int16_t box) {
  auto* lib = BibliothequeCalcul();
  return lib ? lib->LitCaseEntree(box) : 0;
}

int32_t LitCaseSortieOvd(int32_t box) {
  auto* lib = BibliothequeCalcul();
  return lib ? lib->LitCaseSortie(box) : 0;
}

bool LanceCalculOvd(const std::string& /*annee*/) {
  auto* lib = BibliothequeCalcul();
  if (!lib) return false;
  return lib->Lancement(OptionFiscaleDossier == 2 ? 0 : 1);
}

void DebuteCalculOvd(const std::string& annee, bool reinitialise) {
  bool installee = false;
  if (!gChargee) {
    // The outside module is never found; the loader is still asked so that
    // an installation that had one would be told the same way.
    (void)ChargeDllCalculOvd(ParametresOvd, std::atoi(annee.c_str()));
    InstalleBibliothequeCalcul(std::make_unique<CalculDeclarationInterne>());
    installee = true;
  }
  if ((installee || reinitialise) && gBibliotheque) gBibliotheque->Debut();
}

}  // namespace velmora
