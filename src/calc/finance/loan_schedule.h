// Loan schedule: the repayment rows of one loan and its position at a date
// (yearly instalment, capital still owed, interest and insurance paid so
// far). Monthly, quarterly and yearly instalments; amortising and in-fine
// loans; progressive release of the funds; a deferral with interest paid
// (Differe) and one with interest added to the capital (Franchise).
//
// The schedule lives in one shared block of 601 rows: row 0 stays zero,
// period p is row p. Callers allocate it, compute, read it, free it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// One row of the schedule, columns in the order every caller reads them.
struct LigneAmortissement {
  float Interets;        // interest of the period
  float Capital;         // amortising: capital repaid; in fine: capital owed
  float Echeance;        // amount paid in the period, insurance included
  float CapitalRestant;  // capital owed after the period
  float Assurance;       // insurance of the period
};
static_assert(sizeof(LigneAmortissement) == 20);

inline constexpr int DerniereLigneAmortissement = 600;
// Longest duration a schedule takes, in instalments.
inline constexpr int DureeMaximumEmprunt = 500;

using TTableauAmortissement =
    std::array<LigneAmortissement, DerniereLigneAmortissement + 1>;

// The block of the module; null outside allocate/free.
extern TTableauAmortissement* TableauAmortissement;

void AlloueTableauAmortissement();
void LibereTableauAmortissement();

// The loan items the schedule reads, as the EMPRUNTS record holds them.
struct LoanTerms {
  std::string TypeEmprunt;  // "54001" amortising, "54002" in fine, "54999" entered
  std::string Libelle;
  std::string DateDebut;    // AAAAMMJJ
  float Montant = 0;
  float Taux = 0;           // percent a year
  int16_t Duree = 0;
  int16_t DureeEnEcheances = 0;  // 1: Duree counts instalments, else years
  std::string Periodicite;  // "32001" monthly, "32002" quarterly, "32003" yearly
  float TauxAssurance = 0;  // percent a year of the amount
  float AssuranceEcheance = 0;  // insurance of one instalment, deferral rows
  std::array<std::string, 10> DatesDeblocage;  // ends at the first empty date
  std::array<float, 10> PartsDeblocage{};      // percent of the amount
  int16_t Differe = 0;    // months, interest paid
  int16_t Franchise = 0;  // months, interest added to the capital
  float EcheanceSaisie = 0;
  float CapitalRestantSaisi = 0;
  float InteretsSaisis = 0;
};

struct PositionEmprunt {
  double AnnuiteAnnuelle = 0;  // m x instalment, insurance excluded
  double CapitalRestant = 0;   // at the reference date
  double InteretsPayes = 0;    // rows 1 to the elapsed period
  double AssurancePayee = 0;
  // "Erreur,..." texts for the host, in the order they arose.
  std::vector<std::string> Messages;
  // False when the schedule was refused (duration beyond the block).
  bool Calcule = true;
};

// The most a lender may charge for repaying `capitalRembourse` early: six
// months' interest on it at the loan's rate (`tauxAnnuel`, percent a year),
// never more than 3 % of it (Consumer Code R313-25).
double IndemniteRemboursementAnticipe(double capitalRembourse, double tauxAnnuel);

// Instalments a year of a periodicity code: "32002" 4, "32003" 1, any other 12.
int EcheancesParAn(const std::string& periodicite);

// The loan's duration in instalments (Duree counts years unless
// DureeEnEcheances is 1; a yearly loan's years are its instalments).
int NombreEcheances(const LoanTerms& emprunt, int echeancesParAn);

// Fills the block from the loan and gives its position at the reference date
// (AAAAMMJJ; a missing or non-numeric one, or a loan without a full start
// date, takes the work date). The loan itself is not changed.
PositionEmprunt CalculeEcheancier(const LoanTerms& emprunt,
                                  const std::string& dateReference);

// ---- The loan in the EMPRUNTS record buffer --------------------------------

LoanTerms LitEmpruntTampon();

// The schedule of the loan in the EMPRUNTS buffer (the buffer is left as it
// was) and its position at the reference date; messages go to the host.
void CalculeTableauAmortissement(const std::string& dateReference, double& annuite,
                                 double& capitalRestant, double& interets,
                                 double& assurance);
// The same without the insurance.
void CalculeEmpruntDate(const std::string& dateReference, double& annuite,
                        double& capitalRestant, double& interets);

// The capital the loan of the EMPRUNTS buffer still owes at the reference
// date, its messages sent to the host as CalculeEmpruntDate sends them, the
// block freed on return. Reviews ask it of the same loans again and again:
// a schedule is drawn once per loan record, reference date and work date.
double CapitalRestantEmpruntTampon(const std::string& dateReference);

// Shows the block computed before for the loan of the EMPRUNTS buffer (the
// start date argument is not read: the record's is used).
void AfficheTableauAmortissement(const std::string& rubrique, const std::string& periodicite,
                                 const std::string& dateDebut, std::string& reponse);

// ---- Display in the host window "TabAmort.wdw" ----------------------------

// Rows the display shows: the duration in instalments plus the deferral in
// periods, at most the block's 600.
int LignesAffichees(const LoanTerms& emprunt, const std::string& periodicite);

// Shows the block computed before for the loan (rubric code ending in "001"
// amortising, "002" in fine; "999" shows nothing) until the user closes the
// window; reponse is the closing answer.
void AfficheEcheancier(const LoanTerms& emprunt, const std::string& rubrique,
                       const std::string& periodicite, std::string& reponse);

// Fills host table TABLE<table> with the lines (tab-separated cells) and
// waits for the user.
void RemplitTableEcran(int nombre, const std::vector<std::string>& lignes, int colonnes,
                       std::string& reponse, char table);

}  // namespace velmora
