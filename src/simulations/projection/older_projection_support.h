// What the older wealth and budget projections share: the dossier's own row
// key, the items they read by byte offset, the household walk and the forms
// of their row cells.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "simulations/products/partial_surrenders_record.h"

namespace velmora {

// The dossier code followed by five blanks: the rows' 14-character key.
std::string CleDossierProjection(const std::string &dossier);

float ReelProjectionA(const std::string &fichier, int decalage);
int16_t EntierProjectionA(const std::string &fichier, int decalage);
std::string TexteProjectionA(const std::string &fichier, int decalage,
                             int taille);

// Every record of the file (by CODCLEF) whose code starts with the prefix.
void ParcourtFoyerProjection(const std::string &fichier,
                             const std::string &prefixe,
                             const std::function<void()> &fait);
// The record's sold flag ("V" at 59).
bool VenduProjection(const std::string &fichier);

// Growth less inflation, as a yearly coefficient.
double CoefficientCroissanceProjection(double taux, double inflation);

// A current amount: rounded, then ",". A coefficient: 8 decimals, one blank
// for 0, then ",".
std::string MontantLigneProjection(double x);
std::string CoefficientLigneProjection(double x);

// The single-premium contract of the PRIMEUNI buffer as a surrender plan:
// yield and withdrawal growth less inflation, a term below 1 read as 99, no
// withdrawal for kinds "07001" and "07004", and for kind "07003" the first
// withdrawal in contract year retirement age - the holder's age + offset.
RRachpart ContratRachatsProjection(double inflation,
                                   const std::string &dateTravail,
                                   int decalageRetraite);

} // namespace velmora
