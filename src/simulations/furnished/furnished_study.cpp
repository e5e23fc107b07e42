#include "simulations/furnished/furnished_study.h"

#include "simulations/furnished/furnished_loans.h"
#include "simulations/furnished/furnished_store.h"
#include "simulations/furnished/furnished_tax_without.h"
#include "simulations/furnished/furnished_taxation.h"

namespace velmora {

std::unique_ptr<ZonesEmpruntsNBIC> ZonesEmpruntsSim;
std::unique_ptr<CalculNBIC> CalculEtudeSim;

ZonesEmpruntsNBIC::ZonesEmpruntsNBIC() {
  for (int i = 0; i < kEmpruntsNBIC; ++i) {
    Echeanciers[i] = std::make_unique<REcheancierMensuel>();
    Comptes[i] = std::make_unique<RCompteAdossement>();
  }
}

EmpruntsCalculNBIC ZonesEmpruntsNBIC::Prets(const REmpruntSim* emprunts) const {
  EmpruntsCalculNBIC p;
  p.Emprunts = emprunts;
  for (int i = 0; i < kEmpruntsNBIC; ++i) {
    p.Echeanciers[i] = Echeanciers[i].get();
    p.Comptes[i] = Comptes[i].get();
  }
  return p;
}

void CalculeEmpruntsNBIC(REmpruntSim emprunts[kEmpruntsNBIC], ZonesEmpruntsNBIC& zones) {
  for (int i = 0; i < kEmpruntsNBIC; ++i)
    (void)CalculeEcheancierEmpruntSim(emprunts[i], *zones.Echeanciers[i], *zones.Comptes[i]);
}

std::unique_ptr<CalculNBIC> CalculeEtudeNBIC(RSimNLMP& etude,
                                             const REmpruntSim emprunts[kEmpruntsNBIC],
                                             const ZonesEmpruntsNBIC& zones) {
  CalculeLocationsMeubleesDossier(etude);
  // Made after the dossier's rentals are rebuilt, so that it reads them.
  auto calcul = std::make_unique<CalculNBIC>(etude);
  CalculeImpotSansInvestissementNBIC(*calcul, etude, RecalculSansInvestissement);
  CalculeFiscaliteAnnuelleNBIC(*calcul, etude, 0, RecalculSansInvestissement);
  const REcheancierMensuel* const echeanciers[kEmpruntsNBIC] = {
      zones.Echeanciers[0].get(), zones.Echeanciers[1].get(), zones.Echeanciers[2].get()};
  CalculeFluxAnnuelsNBIC(*calcul, etude, emprunts, echeanciers);
  CalculeFiscaliteAnnuelleNBIC(*calcul, etude, 1, RecalculAvecInvestissement);
  const EmpruntsCalculNBIC prets = zones.Prets(emprunts);
  CalculeRendementNBIC(*calcul, etude, prets);
  CalculeEffortNBIC(*calcul, etude, prets);
  return calcul;
}

}  // namespace velmora
