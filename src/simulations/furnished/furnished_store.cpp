#include "simulations/furnished/furnished_store.h"

#include <cstring>

#include "foundation/database/operations.h"
#include "foundation/database/records.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {

RSimNLMP SimNLMP;
RSimNLMP CopieSimNLMP;
REmpruntSim TabEmpruntsSim[kEmpruntsNBIC];
REmpruntSim CopieEmpruntsSim[kEmpruntsNBIC];
bool SimNBICChargee = false;
bool RecalculSansInvestissement = false;
bool RecalculAvecInvestissement = false;

namespace {

constexpr int kLongueurCleNBIC = 28;

// The first taille bytes of the record of exactly that key, or zeros.
void LitEnregistrementNBIC(const std::string& cle, void* destination, size_t taille) {
  HRaz("PRODUITS");
  if (LitEnregistrementExact("PRODUITS", "CLEFPROD", cle))
    std::memcpy(destination, &RProduits, taille);
  else
    std::memset(destination, 0, taille);
}

}  // namespace

void ReinitialiseSimNBIC() {
  std::memset(&SimNLMP, 0, sizeof SimNLMP);
  std::memset(&CopieSimNLMP, 0, sizeof CopieSimNLMP);
  std::memset(TabEmpruntsSim, 0, sizeof TabEmpruntsSim);
  std::memset(CopieEmpruntsSim, 0, sizeof CopieEmpruntsSim);
  SimNBICChargee = false;
  RecalculSansInvestissement = false;
  RecalculAvecInvestissement = false;
}

std::string CleEmpruntSimNBIC(const std::string& cleSimulation, int emprunt) {
  const std::string cle = AjusteLongueur(cleSimulation, kLongueurCleNBIC);
  return CopyFrom(cle, 1, 6) + FormateEntier(emprunt, 2) + CopyFrom(cle, 9);
}

void LitSimNBIC(const std::string& cleSimulation) {
  if (SimNBICChargee) return;
  const std::string cle = AjusteLongueur(cleSimulation, kLongueurCleNBIC);
  LitEnregistrementNBIC(cle, &SimNLMP, sizeof SimNLMP);
  CopieSimNLMP = SimNLMP;
  for (int i = 0; i < kEmpruntsNBIC; ++i) {
    LitEnregistrementNBIC(CleEmpruntSimNBIC(cle, i + 1), &TabEmpruntsSim[i],
                          sizeof TabEmpruntsSim[i]);
    CopieEmpruntsSim[i] = TabEmpruntsSim[i];
  }
  SimNBICChargee = true;
}

}  // namespace velmora
