// The yearly inputs every computation of the SCI study works from: the rent
// and charges of each study year, and the monthly schedules of the loan that
// finances the building (one loan, or up to five summed) and of the
// operating company's loan. They read the study in memory (SimSCI,
// SimSCIComplement) and are run first, in the order declared here.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace velmora {

// Study years: year 1 is the calendar year of the acquisition; a study that
// does not start on 1 January spans one more calendar year than its duration.
int NombreAnneesEtudeSCI();
// The calendar year of study year v.
int AnneeCivileEtudeSCI(int annee);

struct LigneFluxSCI {
  std::string Annee;  // four digits
  float Loyer = 0;
  float ChargesProprietaire = 0;  // kind 2: the bare owner's
  float ChargesLocatives = 0;     // kind 2: the usufructuary's
};

// Row v - 1 holds study year v; as many rows as the study has years.
extern std::vector<LigneFluxSCI> TabFluxSCI;
// Study year v of the table, zero outside it.
LigneFluxSCI FluxSCI(int annee);

// One month of a loan schedule; month p is the p-th after the month of the
// acquisition.
struct EcheanceSCI {
  float Interets = 0;  // insurance included
  float CapitalRembourse = 0;
  float CapitalRestant = 0;
  int Mois = 0;  // AAAAMM
};
inline constexpr int kMoisEcheancierSCI = 360;
using TEcheancierSCI = std::array<EcheanceSCI, kMoisEcheancierSCI>;

extern TEcheancierSCI TabEcheancesEmprunt1;  // the building's loan(s)
extern TEcheancierSCI TabEcheancesEmprunt2;  // the operating company's loan

// The flows and both schedules back to zero (a print job's header, tests).
void EffaceTablesSCI();

// The rent and charges of each study year from the study's figures, growing
// every year, from the letting date on; entered flows replace them when any
// is not zero (years beyond the entered table's 31 read as zero), otherwise
// the computed rows are copied into the entered table (in memory only).
void CalculeFluxSCI();
// Loan 1 of the study, or the loans of the companion summed month by month
// when it says so.
void CalculeEcheanciersEmpruntsSCI();
// The single loan held in the study's loan-1 fields.
void CalculeEcheancierEmpruntSCI();
// Loan 2, from the month after the acquisition, for its duration.
void CalculeEcheancierEmpruntSE();

}  // namespace velmora
