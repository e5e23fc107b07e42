// Producers of the takeover of a company subject to corporate tax by natural
// persons ("IMPSIMPP") and by the seller's family on a vendor credit
// ("IMPSIMFAM"). Each takes the study's CLEFPROD and the job key; the entry
// routines make a key when given none.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "simulations/business/takeover_common.h"

namespace velmora {

void PrepareImpSimPP(const std::string& cleSimulation, const std::string& cleImpression);
void EcritEnteteImpSimPP(const std::string& cleSimulation, const std::string& cleImpression);
void EcritFichesIndividuellesSimPP(const std::string& cleSimulation,
                                   const std::string& cleImpression);

void PrepareImpSimFam(const std::string& cleSimulation, const std::string& cleImpression);
void EcritEnteteImpSimFam(const std::string& cleSimulation, const std::string& cleImpression);
void EcritCreditVendeurSimFam(const std::string& cleSimulation, const std::string& cleImpression);

// Levies and flat tax on dividends received in a year, fractions.
struct TauxDividendesReprise {
  double prelevements = 0;  // solidarity levy, CRDS and CSG on capital income
  double forfaitaire = 0;   // flat withholding
};
TauxDividendesReprise TauxDividendesRepriseAnnee(int annee);
// The dividends of a year's profit are paid once its accounts are approved,
// the next year: they bear that year's rates. Every takeover study dates
// them so.
TauxDividendesReprise TauxDividendesExerciceReprise(int exercice);
TauxDividendesReprise TauxDividendesRepriseCourants();  // of the work year

// A buyer's dividends net of tax and levies in the year they are received:
// under the flat withholding, its flat tax and levies; otherwise the levies
// and the scale tax at the buyer's marginal rate on 60 % of them less the
// allowance.
double DividendesNetsReprise(double dividendes, double abattement, double tauxMarginal,
                             bool prelevementLiberatoire, const TauxDividendesReprise& taux);

// What a buyer may borrow when the dividends serve the loan: a loan starting
// in the year anneeDebut is paid from the dividends received from the next
// year on, those of its year j + 1 serving the instalments of its year j.
// The level instalment (its insurance included) stays within the smallest
// of these net dividends. Rates in percent; periodicity 1 monthly,
// 2 quarterly, 3 yearly.
double CapaciteEmpruntReprise(double dividendes, double abattement, double tauxMarginal,
                              bool prelevementLiberatoire, double tauxEmprunt,
                              double tauxAssurance, int echeances, int periodicite,
                              int anneeDebut);

// The computed figures of a stored takeover record: each buyer's loan, the
// capacity above at the work date.
bool RecalculeRepriseSociete(std::vector<uint8_t>& octets);
void EnregistreRecalculsReprises();

// The vendor credit year by year: the balance O, repaid from the members'
// net dividends at the credit's rate, for at most 50 years.
struct AnneeCreditVendeur {
  double benefice = 0;      // profit distributed
  double remboursement = 0;
  double soldeApres = 0;    // balance after the repayment
  double interets = 0;
  double solde = 0;         // balance carried to the next year
};
struct CreditVendeur {
  std::vector<AnneeCreditVendeur> annees;  // year y in element y - 1
  std::array<float, 51> remboursements{};  // element y: year y
};
// Year y's dividends bear tauxAnnee(y).
CreditVendeur CalculeCreditVendeur(const RSimRepr& etude,
                                   const std::function<TauxDividendesReprise(int y)>& tauxAnnee);
// The same rates every year.
CreditVendeur CalculeCreditVendeur(const RSimRepr& etude, const TauxDividendesReprise& taux);

}  // namespace velmora
