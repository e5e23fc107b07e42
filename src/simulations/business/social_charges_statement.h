// The labelled statement of the current contribution rules.
#pragma once

#include <string>
#include <vector>

#include "simulations/business/social_charges_work.h"

namespace velmora {

struct LigneDecompte {
  std::string Code;  // "00" for a heading
  std::string Libelle;
  double Base = 0;
  double Taux = 0;
  double Montant = 0;
};
using Decompte = std::vector<LigneDecompte>;

// base -1: a heading; base -2: a flat amount passed as taux, kept when not 0;
// otherwise base x taux, kept when the base rounds above 0 and taux is not 0.
// Returns the amount kept.
double AjouteLigneDecompte(Decompte& d, const std::string& code, const std::string& libelle,
                           double base, double taux);

// Income bands of the year.
struct TranchesPlafond {
  double T1 = 0, T4 = 0, T5 = 0, T085 = 0, TRCI = 0;
};
TranchesPlafond CalculeTranchesPlafond(double r, double p, double plafondRci);

// Rates by income r for a ceiling p, interpolated between the year's points.
double DonneTauxMaladieArtisansCommercants(double r, double p, int annee);
double DonneTauxMaladieProgressif(double r, double p, int annee);
double DonneTauxPriseEnChargeMaladie(double r, double p, int annee);

// The statement category ("1" to "9") of the working copy.
char CategorieDecompte(const ChargesTravail& w);

// Fills the five branches and the CSG and CRDS amounts of the working copy,
// and the statement when one is wanted.
void CalculeDecompteCotisations(ChargesTravail& w, const ContributionContext& ctx,
                                Decompte* decompte);

}  // namespace velmora
