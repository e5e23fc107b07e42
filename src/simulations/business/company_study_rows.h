// What the print rows of the practice-to-company studies (sale and
// contribution) write alike: the cell notation, the chapter flags by entry
// step, the yearly tables both ways share and the pension chapter.
#pragma once

#include <string>
#include <vector>

#include "simulations/business/company_pension_premiums.h"
#include "simulations/business/company_study_pensions.h"
#include "simulations/business/company_study_simulation.h"

namespace velmora {
namespace lignes_sel {

// Cells: whole amounts without and with the currency ("" for 0), an
// integer, two decimals.
std::string Montant(double x);
std::string MontantE(double x);
std::string Entier(double x);
std::string Dec2(double x);
// The aligned forms of the totals rows.
std::string Aligne(double x, int largeur, int mode);
std::string AligneDecimales(double x, int largeur, int mode);

// Cells joined by commas; with `virgule` a trailing comma.
std::string Joint(const std::vector<std::string>& cellules, bool virgule = true);

// oui "O" then non "N", joined by commas.
std::string Drapeaux(int oui, int non);

// The PROFES label of a profession code, fit for a cell; empty when unknown.
std::string LibelleProfes(const std::string& code);
// The study's parameters: move date, last two incomes, installation,
// agreement, profession, the classes, the charges' profession, the year of
// the move and whether an approved association is joined.
std::vector<std::string> CellulesParametres(const EnteteEtudeSel& t, bool conventionne,
                                            bool adherent);

// The company's annex row of year i, up to the income of its reserves at
// the rate (percent) the undistributed profits earn.
std::vector<std::string> CellulesAnnexeSociete(const ResultatsEtudeSel& r, int i,
                                               double tauxReserves);

// One year of each way as the tables read them.
struct AnneesSel {
  const ResultatsEtudeSel& r;
  std::vector<std::string> annees;  // Year(i), i = 0..n-1
  int n() const { return r.Annees; }
};

// The yearly social charges of both ways for the annex and pension tables:
// bases and the engine's record of each year.
struct ChargesAnnee {
  float base1 = 0, base2 = 0;
  RChargesSociales rec{};
  double total = 0;
};
std::vector<ChargesAnnee> ChargesIndividuelles(const EnteteEtudeSel& t, uint8_t conventionne,
                                               const AnneesSel& a, const MoteursEtudeSel& m);
std::vector<ChargesAnnee> ChargesSociete(const EnteteEtudeSel& t, uint8_t conventionne,
                                         float capital, const AnneesSel& a,
                                         const MoteursEtudeSel& m);

void EcritResultatsFiscaux(const std::string& cle, const AnneesSel& a);
// The practice's cash rows: turnover, everything paid, cash left.
void EcritTresorerieIndividuelle(const std::string& cle, const AnneesSel& a);
void EcritTresoreriesComparees(const std::string& cle, const AnneesSel& a);
void EcritComparaisonImpots(const std::string& cle, const char* code, const AnneesSel& a);
void EcritAnnexeIndividuelle(const std::string& cle, const AnneesSel& a,
                             const std::vector<ChargesAnnee>& charges, bool conventionne);
void EcritChargesSociete(const std::string& cle, const AnneesSel& a,
                         const std::vector<ChargesAnnee>& charges, bool conventionne);

// The pension chapter: the three schemes of both ways, and, when the
// individual way pays more than 10 a year more, the premiums that make it
// up and the contributions of both ways. Codes: pensions, contributions,
// totals, premiums.
struct CodesRetraite {
  const char* pensions;
  const char* cotisations;
  const char* totaux;
  const char* primes;
};
void EcritRetraite(const std::string& cle, const CodesRetraite& codes, const RetraitesSel& r,
                   const EnteteEtudeSel& t, const ParametresPrimesSel& p, const AnneesSel& a,
                   const std::vector<ChargesAnnee>& individuel,
                   const std::vector<ChargesAnnee>& societe);

// Each way's pension total for the balance row: Σ (pension - |reduction|
// + increase) over the three schemes.
double TotalCote(const ResultatRetraite (&cote)[4]);

}  // namespace lignes_sel
}  // namespace velmora
