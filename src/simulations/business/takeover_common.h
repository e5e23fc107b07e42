// What the five takeover producers share: loading a study for a print job,
// the entry rules, the share-sale record the headers fill, the corporate-tax
// rule, the loan set-up and year figures, the reduction on a takeover loan's
// interest, and the notation of the cells of their rows.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "calc/finance/loan_schedule.h"
#include "simulations/business/takeover_record.h"

namespace velmora {

inline constexpr size_t kLongueurCleReprise = 28;

// ---- Loading ----------------------------------------------------------------

// The stored study whose CLEFPROD is exactly the key (28 characters), of the
// type the key names and of the key's dossier; false leaves `etude` cleared.
bool ChargeEtudeReprise(const std::string& cle, RSimRepr& etude);
bool ChargeEtudeRepriseEI(const std::string& cle, RSimReprEI& etude);

// One printed takeover study: what its header loaded for the job, read by the
// section writers of the same job and nobody else.
struct TravailReprise {
  std::string cleSimulation;
  RSimRepr etude;
  RSimCession cession;  // filled by the natural-person and family headers
  RSimReprEI etudeEI;
  bool entrepriseIndividuelle = false;
  // The life-insurance contract built for the family study in this job.
  std::string cleContratConstruit;
};

// The header's load: the study read afresh for the job. A key that names no
// stored study writes nothing: the user is told, the job forgets any earlier
// load, and null comes back.
TravailReprise* OuvreTravailReprise(const std::string& cleSimulation,
                                    const std::string& cleImpression, bool entrepriseIndividuelle);
// The load the header made for that job and that study; null when none.
TravailReprise* TravailRepriseDuJob(const std::string& cleSimulation,
                                    const std::string& cleImpression);
void OublieTravauxReprise();

// Steps of every entry routine before the header: the key must name a
// stored study exactly (else the user is told and nothing is written or
// deleted), an empty job key gets a new one, the job's old rows go.
bool OuvreEntreeReprise(const std::string& cleSimulation, std::string& cleImpression);

// An entry routine: the steps above, then the header and section writers in
// order, their rows saved together.
using EcrivainReprise = void (*)(const std::string& cleSimulation, const std::string& cleImpression);
void ProduitEtudeReprise(const std::string& cleSimulation, const std::string& cleImpression,
                         const char* codeImpression, std::initializer_list<EcrivainReprise> ecrivains);

inline constexpr const char* kMessageEtudeRepriseIntrouvable = "ERREUR,La simulation ";

// ---- Share-sale record and corporate tax -------------------------------------

// The target valued as a share sale of 100 % of the first holder's shares,
// under the study's dossier and the company-shares rubric.
void RemplitCessionReprise(const RSimRepr& etude, RSimCession& cession);
// The value of the shares sold, given and sold directly by both holders.
double ValeurTotaleTitres(const RSimCession& cession);

// Corporate tax of an amount taxed in the year "AAAA"; a loss pays nothing.
double ImpotSocietesReprise(const std::string& annee, double montant, double chiffreAffaires);
// The dividends the target pays out of a distributable profit stated before
// its corporate tax: that profit less its own tax of the year "AAAA". Every
// takeover study reads the stored distributable profit this one way.
double DividendeApresImpotReprise(const std::string& annee, double benefice, double chiffreAffaires);

// ---- Loans ------------------------------------------------------------------

// An amortising loan counted in instalments; insurance and rates in percent.
LoanTerms EmpruntReprise(double montant, double taux, double tauxAssurance, int echeances,
                         const std::string& dateDebut, const std::string& periodicite);

// "3200" followed by 1 (monthly), 2 (quarterly) or 3 (yearly).
std::string CodePeriodiciteReprise(int periodicite);

// The start date's anniversary in a year: a 29 February start falls on
// 28 February outside leap years.
std::string AnniversaireReprise(const std::string& dateDebut, int annee);

// Year j of a loan (from its start date's anniversary in start + j to the
// next): the interest paid in it, the capital owed at its end, the yearly
// instalment at its start and the whole months elapsed at its end.
struct AnneeEmpruntReprise {
  double interets = 0;
  double capitalRestant = 0;
  double annuite = 0;
  int moisEcoules = 0;
};
AnneeEmpruntReprise CalculeAnneeEmprunt(const LoanTerms& emprunt, int j);

// Allocates the shared schedule block for a scope and frees it after.
struct BlocEcheancierReprise {
  BlocEcheancierReprise() { AlloueTableauAmortissement(); }
  ~BlocEcheancierReprise() { LibereTableauAmortissement(); }
  BlocEcheancierReprise(const BlocEcheancierReprise&) = delete;
  BlocEcheancierReprise& operator=(const BlocEcheancierReprise&) = delete;
};

// Income-tax reduction of CGI art. 199 terdecies-0 B on the interest paid in
// a year of a loan taken to buy into a company: 25 % of the interest within
// a yearly ceiling (doubled for a couple). Only loans contracted up to
// 31 December 2011 qualify; their interest keeps qualifying while they run.
double TakeoverLoanInterestReduction(int anneeContrat, int anneeInterets, double interets,
                                     bool marie);
// Whether a loan contracted that year can give the reduction.
bool EmpruntOuvreReductionReprise(int anneeContrat);

// The schedule of a holding's yearly loan: rows (2, i) for its n
// instalments, (2, 0) the totals of interest and capital.
void EcritEcheancierAnnuelReprise(const std::string& cle, const LoanTerms& emprunt, int echeances);

// ---- Cells ------------------------------------------------------------------

// A(w, m) and A0(w, m): the amount rounded to a whole number, right-aligned
// on w digits (mode m: 1 thousands, 2 with the currency); A0 gives no digits
// for 0. D(w, m): the same with two decimals when not whole. E, E0: integers.
std::string CelluleA(double x, int largeur, int mode);
std::string CelluleA0(double x, int largeur, int mode);
std::string CelluleD(double x, int largeur, int mode);
std::string CelluleE(int32_t n, int largeur, int mode);
std::string CelluleE0(int32_t n, int largeur, int mode);
// R(w, d): zero-filled real; S(w, d): blank-padded real.
std::string CelluleR(double x, int largeur, int decimales);
std::string CelluleS(double x, int largeur, int decimales);
// M and M€: grouped whole amount, empty when it rounds to 0.
std::string CelluleM(double x);
std::string CelluleMDevise(double x);
// N(w): zero-filled integer.
std::string CelluleN(int n, int largeur);
// G: the whole amount grouped by thousands, empty for 0.
std::string CelluleG(double x);

// "M.", "Mme", "Mlle"; "célibataire", "marié"; empty for other codes.
std::string TitreReprise(int code);
std::string SituationReprise(int code);

// The cells joined by commas, the whole cut to the row's 255 characters.
std::string JointCellules(const std::vector<std::string>& cellules);

// Writes one row of the study.
void EcritLigneReprise(const std::string& cle, const std::string& code, int numero1,
                       int numero2, const std::vector<std::string>& cellules);

// The work year (of the work date).
int AnneeTravailReprise();

}  // namespace velmora
