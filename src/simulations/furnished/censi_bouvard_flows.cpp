#include "simulations/furnished/censi_bouvard_flows.h"

#include "calc/social/social_ceiling.h"
#include "foundation/database/income_tax_amounts.h"
#include "simulations/furnished/furnished_flows.h"

namespace velmora {

namespace {

// The ceiling of the cost price every acquisition year of the scheme has
// known (CGI art. 199 sexvicies), for a parameter block that lacks it.
constexpr double kPlafondCensiBouvard = 300000;

}  // namespace

void CalculeFluxAnnuelsNLMP(CalculNLMP& calcul, RSimNLMP& etude,
                            const REmpruntSim emprunts[kEmpruntsNBIC],
                            const REcheancierMensuel* const echeanciers[kEmpruntsNBIC]) {
  // Each run adds to empty tables: the household's own furnished rentals
  // are never part of this study.
  for (ActiviteBICNBIC& a : calcul.Flux.Activite) a = ActiviteBICNBIC{};
  ChargeParametresIR(CampagneNBIC(AnneeAcquisitionNBIC(etude)));
  const double plafond = MontantIR(montants_ir::PlafondInvestissementLocatif);
  calcul.Flux.PlafondPrixRevient = plafond > 0 ? plafond : kPlafondCensiBouvard;
  CalculeFluxAnnuelsNBIC(calcul.Flux, etude, emprunts, echeanciers,
                         FraisAcquisitionNBIC::ChargesEtalees);
}

}  // namespace velmora
