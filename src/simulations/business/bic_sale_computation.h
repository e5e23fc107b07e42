// What the three studies of a trader's business moved into a SARL share: the
// study the header writer loaded, the chapter flags, the company's loan, the
// yearly results of both ways, the pensions of both ways and the annuities
// that would make up a pension lost. Nothing here reads a record itself or
// writes print rows: bic_sale_store.h does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "calc/finance/loan_schedule.h"
#include "simulations/business/company_savings_contract.h"
#include "simulations/business/company_study_simulation.h"
#include "simulations/business/liberal_pensions.h"
#include "simulations/products/annuity_products_computation.h"

namespace velmora {

// The studies the header writers loaded; the section writers the wizard calls
// one by one work on them.
extern EtudeVenteSel EtudeBicV;
extern EtudeApportSel EtudeBic;
void ReinitialiseEtudesBic();

// ---- Chapter flags ------------------------------------------------------------

// The chapters the entry screens reached, by the study's step.
std::string DrapeauxEtapeBicV(int etape);
std::string DrapeauxEtapeBic(int etape);
// "True" unless the study, past its seventh step, reinvests in a life-insurance
// or capitalisation contract (a rubric "07001" or "07002" before the first
// empty one).
std::string DrapeauContratBicV(const RSimSel& s);

// ---- The company's loan -------------------------------------------------------

// The loan of the sale study as the schedule reads it (amortising, counted in
// instalments).
LoanTerms EmpruntSarlBicV(const RSimSel& s);
// The subscription date's anniversary in a year (a 29 February start: 28
// February outside leap years).
std::string AnniversaireEmpruntBicV(const std::string& dateEmprunt, int annee);
// The interest and insurance the company pays in each year e = 0 .. n + 1 of
// the study, written into the detail's company years: from one anniversary
// to the next, the first year of a monthly loan taking the instalments that
// fall in its first calendar year.
void CalculeEmpruntSarlBicV(EtudeVenteSel& etude);

// ---- Pensions of both ways ----------------------------------------------------

struct RetraitesBic {
  // Whether the study's profession was found and both ways computed; the
  // label says so to the reader, never to the code.
  bool Calculee = false;
  std::string Libelle;  // "Retraite à percevoir en ..."
  ResultatRetraite Individuel[3];  // basic, complementary, supplementary
  ResultatRetraite Societe[3];
  // Sentences for the page: the years the pensions stand on, and the year
  // whose point value they take when theirs is not published.
  std::vector<std::string> Notes;
};
// Each scheme's pension less its reduction plus its increase.
double TotalRetraitesBic(const ResultatRetraite (&cote)[3]);

// What the producers ask of the engines; tests give their own.
struct MoteursBic {
  MoteursEtudeSel etude;
  std::function<RetraitesBic(const EnteteEtudeSel&, const ResultatsEtudeSel&)> retraites;
  CoefConversion coef;
  CalculImpotAnneeSel impot;
  // The life-insurance contract of the sale study (section 7, synthesis).
  std::function<ContratSEL(const std::vector<RResultatAnnuelSociete>&, const RParametresCAV&,
                           const std::vector<RResultatAnnuelEI>&, EtudeVenteSel&)>
      contrat;
};

// The yearly results of both ways; the company's repayments and dividends
// are written back into the study.
ResultatsEtudeSel SimuleResultatsBicV(EtudeVenteSel& etude, const MoteursBic& m);
ResultatsEtudeSel SimuleResultatsBic(EtudeApportSel& etude, const MoteursBic& m);

// The pensions of each way, on a copy of the study.
RetraitesBic CalculeRetraitesBicV(EtudeVenteSel etude, const MoteursBic& m);
RetraitesBic CalculeRetraitesBic(EtudeApportSel etude, const MoteursBic& m);

// The yearly pension the company way loses (0 when the pensions could not be
// computed), with the contract year of the first pension the caller gives.
RParametresCAV CalculeEcartRetraiteBicV(const EtudeVenteSel& etude, const MoteursBic& m,
                                        int16_t anneeRetraite);

// The annuity that would make up a pension gap: periodic premiums over the
// years to retirement, or one premium at the start.
struct RentesCompensationBic {
  int Annees = 0;
  float PrimePeriodique = 0;
  float PrimeUnique = 0;
  float ValeurPrimeUnique = 0;  // the single-premium account in its last year
};
// What the annuity asks of the household: the client's birth date and
// retirement age, and the context a married client's annuity reverts in.
struct FoyerRentesBic {
  std::string naissance;  // AAAAMMJJ
  int ageRetraite = 0;
  ContexteProduit contexte;
  bool reversion = false;  // to the spouse
};
RentesCompensationBic CalculeRentesCompensationBicV(const EtudeVenteSel& etude, double ecart,
                                                    const FoyerRentesBic& foyer,
                                                    const MoteursBic& m);

// ---- Cells --------------------------------------------------------------------

namespace cellules_bic {
std::string M(double x);                        // grouped, with the currency
std::string m(double x);                        // grouped
std::string R(double x, int largeur, int decimales);
std::string A(double x, int largeur, int mode);
std::string AD(double x, int largeur, int mode);
std::string D(const std::string& date);         // JJ/MM/AAAA
std::string S(double x);                        // whole, thousands apart
}  // namespace cellules_bic

}  // namespace velmora
