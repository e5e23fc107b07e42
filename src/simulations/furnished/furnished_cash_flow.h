// The furnished-rental study's cash: own funds put in, yearly flows, the
// average monthly saving effort and the internal rate of return of the
// operation (the property's value at term its final receipt), and the
// lighter effort table of the print. Both run after the taxation pass with
// the investment, whose tax effect of a year is received the next.
#pragma once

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

inline constexpr char kMessageEmpruntSuperieurNBIC[] =
    "Info,Le montant emprunté est supérieur au montant total de l'investissement";

// Own funds by study year (index 1 to DUREE + 2): the payment schedule's, or
// the cost at completion less the loans of each year, the excess carried to
// the next year; the acquisition costs paid in year 1 when the completion
// comes later and the loans do not cover the cost.
std::vector<double> ApportsPersonnelsNBIC(const RSimNLMP& etude, const REmpruntSim* emprunts);

// calcul.Tresorerie rows 1 to DUREE + 2; EPARGNEMOYENNE, APPORTSACQ,
// APPORTSCAV, CRDEMPRUNTS and the rate of return of the record. Loans above
// the cost by more than 1 000 are said once.
void CalculeRendementNBIC(CalculNBIC& calcul, RSimNLMP& etude, const EmpruntsCalculNBIC& prets);

// calcul.Effort rows 1 to DUREE + 2; the effort has no rate of return.
void CalculeEffortNBIC(CalculNBIC& calcul, RSimNLMP& etude, const EmpruntsCalculNBIC& prets);

}  // namespace velmora
