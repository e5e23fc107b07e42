// The print rows of the Censi-Bouvard study (print code "IMPSIMNLMP"): the
// stored furnished-rental study recomputed by the study's own computation,
// its parameters, tax evolution, balance and saving effort. Its loans read
// their months in three columns: interest with insurance, the capital net
// of both, and the capital outstanding so reckoned.
#pragma once

#include <string>

#include "simulations/furnished/censi_bouvard_tax_without.h"
#include "simulations/furnished/furnished_cash_flow.h"
#include "simulations/furnished/furnished_record.h"

namespace velmora {

// The monthly schedule of one loan as the study reads it; month m at [m - 1].
struct REcheancierNLMP {
  ReelSimple InteretsAssurance[kMoisEcheancierNBIC];
  ReelSimple Capital[kMoisEcheancierNBIC];
  ReelSimple CapitalRestant[kMoisEcheancierNBIC];
  TexteCourt<6> Mois[kMoisEcheancierNBIC];  // AAAAMM
};
static_assert(sizeof(REcheancierNLMP) == 6840);

// The module's schedule with the insurance folded into the interest:
// deferral and franchise months keep their interest alone; a repayment
// month's capital is the instalment less interest and insurance, and the
// capital outstanding decreases by it from the amount repaid.
void ConvertitEcheancierNLMP(const REmpruntSim& emprunt, const REcheancierMensuel& mensuel,
                             REcheancierNLMP& echeancier);
// The same months in the module's layout (no insurance column), for the
// routines that read that layout.
void VueEcheancierNLMP(const REcheancierNLMP& echeancier, REcheancierMensuel& vue);

// The loan's schedule and, for an in-fine loan, its contract solved against
// the capital outstanding of the study's schedule; both zero for a loan of
// another kind.
void CalculeEcheancierEmpruntNLMP(REmpruntSim& emprunt, REcheancierNLMP& echeancier,
                                  RCompteAdossement& compte);
void CalculeAdossementPrimeUniqueNLMP(REmpruntSim& emprunt, const REcheancierNLMP& echeancier,
                                      RCompteAdossement& compte);
void CalculeAdossementPrimesPeriodiquesNLMP(REmpruntSim& emprunt,
                                            const REcheancierNLMP& echeancier,
                                            RCompteAdossement& compte);
void CalculeAdossementVersementsLibresNLMP(REmpruntSim& emprunt,
                                           const REcheancierNLMP& echeancier,
                                           RCompteAdossement& compte);

// The study of that key is loaded: LitSimNLMP then keeps what memory holds.
extern bool SimNLMPChargee;
// LitSimNBIC's load into the shared study and loans, with this study's own
// flag and copies: the module's are left as they were.
void LitSimNLMP(const std::string& cleSimulation);
void ReinitialiseSimNLMP();

// One print job of the study: its computation and its loans' months.
struct TravailNLMP {
  explicit TravailNLMP(const RSimNLMP& etude) : Calcul(etude) {}
  CalculNLMP Calcul;
  REcheancierNLMP Echeanciers[kEmpruntsNBIC] = {};
  REcheancierMensuel Vues[kEmpruntsNBIC] = {};
  RCompteAdossement Comptes[kEmpruntsNBIC] = {};
  // The tax without, and with, the investment must be computed again; each
  // pass clears its flag.
  bool RecalculSans = false;
  bool RecalculAvec = false;

  EmpruntsCalculNBIC Prets() const;
};

// Deletes the job's rows, then writes the header, the parameters, the tax
// evolution and the effort rows of the stored study of that exact key.
// Nothing but the deletion for a study that is not stored.
void PrepareImpSimNLMP(const std::string& cleSimulation, const std::string& cleTravail);

// "IWTYPIMP" ("IMPSIMNLMP", copies, flags) and "IWNUMCLI".
void EcritEnteteImpSimNLMP(const std::string& cleSimulation, int exemplaires,
                           const std::string& cleTravail, const std::string& options);
void EcritParametresSimNLMP(TravailNLMP& travail, const std::string& cleSimulation,
                            const std::string& cleTravail);
void EcritFiscaliteSimNLMP(TravailNLMP& travail, const std::string& cleSimulation,
                           const std::string& cleTravail);
void EcritEffortSimNLMP(TravailNLMP& travail, const std::string& cleSimulation,
                        const std::string& cleTravail);

}  // namespace velmora
