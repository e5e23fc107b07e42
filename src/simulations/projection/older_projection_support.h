// What the older wealth and budget projections share: the dossier's own row
// key, the items they read by byte offset, the household walk and the forms
// of their row cells.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "simulations/products/partial_surrenders_record.h"

namespace velmora {

// The dossier code followed by five blanks: the rows' 14-character key.
std::string CleDossierProjection(const std::string& dossier);

float ReelProjectionA(const std::string& fichier, int decalage);
int16_t EntierProjectionA(const std::string& fichier, int decalage);
std::string TexteProjectionA(const std::string& fichier, int decalage, int taille);

// Every record of the file (by CODCLEF) whose code starts with the prefix.
void ParcourtFoyerProjection(const std::string& fichier, const std::string& prefixe,
                             const std::function<void()>& fait);
// The dossier's parameter rows of the code (under its own key), in key order.
struct LigneCycle {
  int n1 = 0, n2 = 0;
  std::string texte;
};
std::vector<LigneCycle> LignesCycleDossier(const std::string& dossier, const char* code);

// The record's sold flag ("V" at 59).
bool VenduProjection(const std::string& fichier);

// Growth in today's money, as a yearly coefficient: (1 + rate) / inflation,
// the one rule of every projection (see DeflateurProjection).
double CoefficientCroissanceProjection(double taux, double inflation);

// A current amount: rounded, then ",". A coefficient: 8 decimals, one blank
// for 0, then ",".
std::string MontantLigneProjection(double x);
std::string CoefficientLigneProjection(double x);

// The single-premium contract of the PRIMEUNI buffer as a surrender plan:
// yield and withdrawal growth in today's money, a term below 1 read as 99, no
// withdrawal for kinds "07001" and "07004", and for kind "07003" the first
// withdrawal in contract year retirement age - the holder's age + offset.
RRachpart ContratRachatsProjection(double inflation, const std::string& dateTravail,
                                   int decalageRetraite);

// Whether the projection of the person is to run: not when its CLIENT
// indicator `rang` is "O" (unless `meme` asks to run it anyway), nor when the
// length is outside 1 to 40 (said to the host). Otherwise shows the wait
// window with the title; n is the length.
bool CommenceProjection(const std::string& dossier, int rang, const char* titre, int& n,
                        bool meme = false);

// The household's loans (unsold, not excluded by the flag at 139) year by
// year: with `annuites` the current yearly instalment (of a loan still owing)
// and, for each projected calendar year, what its schedule falls due in it
// (capital and interest, an in-fine loan's capital in the year of its term);
// otherwise the capital still owed at the work date's day of each year,
// which goes to 0, and stops its loan, once less than 1 euro remains.
struct EmpruntsProjetes {
  double actuel = 0;
  std::vector<double> parAnnee;  // years 0 (unused) to n
};
EmpruntsProjetes ProjetteEmprunts(const std::string& foyer, int n, int annee,
                                  const std::string& dateTravail, bool annuites);

// Replaces the rows of the code under the dossier's key in one store group:
// the current amounts, then the coefficients of years 1 to n. Closes the wait
// window, and once the group is saved sets indicator `rang` to "O".
void EcritProjection(const std::string& dossier, const char* code, int rang,
                     const std::vector<double>& actuels,
                     const std::function<double(int serie, int annee)>& coefficient, int n,
                     int annee);

}  // namespace velmora
