// The furnished-rental study's cash: own funds put in, yearly flows, the
// average monthly saving effort and the internal rate of return of the
// operation (the property's value at term its final receipt), and the
// lighter effort table of the print. Both run after the taxation pass with
// the investment, whose tax effect of a year is received the next.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "simulations/furnished/furnished_flows.h"
#include "simulations/furnished/furnished_record.h"

namespace velmora {

// The study's loans with their schedules and contracts (null: none).
struct EmpruntsCalculNBIC {
  const REmpruntSim* Emprunts = nullptr;  // kEmpruntsNBIC of them
  const REcheancierMensuel* Echeanciers[kEmpruntsNBIC] = {};
  const RCompteAdossement* Comptes[kEmpruntsNBIC] = {};
};

// The last month of the study (AAAAMM): DUREE years after the acquisition;
// months up to it, compared as text, are the study's.
std::string MoisFinNBIC(const RSimNLMP& etude);

// A month up to the study's end (AAAAMM, as text), of calendar year `annee`.
bool MoisDeLAnneeNBIC(const std::string& mois, const std::string& annee, const std::string& fin);

// What the loans' backing contracts take in a year: the monthly payments
// out of the flows, the single premiums and free payments paid from own
// funds.
struct VersementsContrats {
  double Colonne = 0;   // the cash table's column 4
  double Flux = 0;      // out of the flow of the rate of return
  double Apports = 0;   // own funds put into the contracts
};
VersementsContrats ContratsAnneeNBIC(const EmpruntsCalculNBIC& prets, const std::string& annee,
                                     const std::string& fin);

inline constexpr char kMessageEmpruntSuperieurNBIC[] =
    "Info,Le montant emprunté est supérieur au montant total de l'investissement";

// Own funds by study year (index 1 to DUREE + 2): the payment schedule's, or
// the cost at completion less the loans of each year, the excess carried to
// the next year; the acquisition costs paid in year 1 when the completion
// comes later and the loans do not cover the cost.
std::vector<double> ApportsPersonnelsNBIC(const RSimNLMP& etude, const REmpruntSim* emprunts);

// The sentence a rate of return prints to say when it counts the own funds:
// the two computations of a study bought off plan differ there, so a reader
// of both knows why their rates differ. `aLAchevement`: the furnished
// module's way, the cost at completion and the acquisition costs at the
// purchase; otherwise everything at the acquisition. A payment schedule
// decides in either.
std::string PhraseConventionApports(const RSimNLMP& etude, bool aLAchevement);

// calcul.Tresorerie rows 1 to DUREE + 2; EPARGNEMOYENNE, APPORTSACQ,
// APPORTSCAV, CRDEMPRUNTS and the rate of return of the record. Loans above
// the cost by more than 1 000 are said once.
void CalculeRendementNBIC(CalculNBIC& calcul, RSimNLMP& etude, const EmpruntsCalculNBIC& prets);

// calcul.Effort rows 1 to DUREE + 2; the effort has no rate of return.
void CalculeEffortNBIC(CalculNBIC& calcul, RSimNLMP& etude, const EmpruntsCalculNBIC& prets);

// An effort table's rows 1 to duree + 2: rents less charges, the contracts'
// payments, the loans' monthly payments (as their schedules give them) and
// the tax effect received each year (`effetFiscal`, index = study year).
void RemplitEffortNBIC(std::vector<std::array<double, 6>>& effort, int duree, RSimNLMP& etude,
                       const EmpruntsCalculNBIC& prets, const std::vector<double>& effetFiscal);

}  // namespace velmora
