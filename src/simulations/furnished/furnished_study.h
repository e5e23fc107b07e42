// One furnished-rental study computed whole: its loans month by month, then
// the household's tax without it, both taxation passes around the
// investment's flows, the cash flows with the rate of return and the saving
// effort. The entry screens and the print producer run the same chain.
#pragma once

#include <memory>

#include "simulations/furnished/furnished_cash_flow.h"
#include "simulations/furnished/furnished_flows.h"
#include "simulations/furnished/furnished_record.h"

namespace velmora {

// The loans' monthly buffers of one opening of the module or of one print,
// zero-filled when made.
struct ZonesEmpruntsNBIC {
  std::unique_ptr<REcheancierMensuel> Echeanciers[kEmpruntsNBIC];
  std::unique_ptr<RCompteAdossement> Comptes[kEmpruntsNBIC];

  ZonesEmpruntsNBIC();
  // The loans with these buffers, as the cash computations take them.
  EmpruntsCalculNBIC Prets(const REmpruntSim* emprunts) const;
};

// The buffers of the open module (null outside it and outside a print).
extern std::unique_ptr<ZonesEmpruntsNBIC> ZonesEmpruntsSim;

// The last computation of the open study, shown by its entry window (null
// before the first).
extern std::unique_ptr<CalculNBIC> CalculEtudeSim;

// Each loan's schedule and, for an in-fine loan, its contract.
void CalculeEmpruntsNBIC(REmpruntSim emprunts[kEmpruntsNBIC], ZonesEmpruntsNBIC& zones);

// The chain after the schedules, on the study as memory holds it; clears
// the recompute flags it honours.
std::unique_ptr<CalculNBIC> CalculeEtudeNBIC(RSimNLMP& etude,
                                             const REmpruntSim emprunts[kEmpruntsNBIC],
                                             const ZonesEmpruntsNBIC& zones);

}  // namespace velmora
