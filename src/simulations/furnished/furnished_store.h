// The furnished-rental study in memory: the study and its three loans as
// loaded from PRODUITS, the copies the screens compare against, and the
// flags that tell the computation what must run again.
#pragma once

#include <string>

#include "simulations/furnished/furnished_record.h"

namespace velmora {

extern RSimNLMP SimNLMP;
extern RSimNLMP CopieSimNLMP;
extern REmpruntSim TabEmpruntsSim[kEmpruntsNBIC];  // loan i at [i - 1]
extern REmpruntSim CopieEmpruntsSim[kEmpruntsNBIC];

// The open study is loaded: LitSimNBIC then keeps what memory holds.
extern bool SimNBICChargee;
// The yearly tax computations without and with the investment must run again.
extern bool RecalculSansInvestissement;
extern bool RecalculAvecInvestissement;

// The study, its loans, their copies and the flags back to zero (tests and
// the module's exit).
void ReinitialiseSimNBIC();

// The PRODUITS key of loan 1..3 of the study of that key.
std::string CleEmpruntSimNBIC(const std::string& cleSimulation, int emprunt);

// Loads the study of that 28-character key and its loans, each from the
// record of exactly its key (zeros when not stored), and their copies. Does
// nothing while SimNBICChargee is set.
void LitSimNBIC(const std::string& cleSimulation);

}  // namespace velmora
