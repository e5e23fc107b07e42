// The engine's working copy of one year and what the caller reads for it.
#pragma once

#include <optional>
#include <string>

#include "simulations/business/social_charges_record.h"

namespace velmora {

// What the engine would otherwise read from the store, so that callers pass
// what they have read once and tests need no store.
struct ContributionContext {
  double plafondAnnee = 0;             // annual ceiling of the year computed
  std::optional<int> classeAvocat;     // the person's own contribution class
  std::optional<double> revenuAgent;   // the agent's "PCAGENGE01" amount, when stored
  double tauxCSG = 0;                  // whole CSG rate of the year
  double tauxCSGDeductible = 0;
  double tauxCRDS = 0;
};

struct Regime {
  double Forfait = 0;
  double Proportionnel = 0;
  double Total = 0;
};

struct Branche {
  Regime Base;
  Regime Complementaire;
  Regime Supplementaire;
  double Total = 0;
  char Classe = 0;

  // Scheme totals, then the branch total.
  double Totalise();
};

struct ChargesTravail {
  std::string profession;  // blanks removed
  std::string regime;      // as stored
  std::string dossier;
  std::string debutActivite;
  bool conventionne = false;
  double revenuN1 = 0;
  double revenuN2 = 0;
  Branche maladie;
  Branche familiales;
  Branche retraite;
  Branche prevoyance;
  Branche autres;
  int annee = 0;
  double total = 0;
  double plafond = 0;
  char option1 = 0;
  char option2 = 0;
  double partConventionnee = 0;
  double franchise1 = 0;
  double franchise2 = 0;
  double csgDeductible = 0;
  double csgNonDeductible = 0;
  double crds = 0;
  double revenuDistribue = 0;
  // The single base the summed branches assess sickness, family allowances
  // and the basic pension on, in a year that has one; negative otherwise.
  double assietteUnique = -1;

  // The income those three branches are assessed on.
  double AssietteBranchesSociales() const { return assietteUnique >= 0 ? assietteUnique : revenuN2; }
};

ChargesTravail LitChargesTravail(const RChargesSociales& r);
void EcritChargesTravail(const ChargesTravail& w, RChargesSociales& r);

// A class held as a small integer: a digit gives its value, a control code
// (pharmacists' 11 and 13) its own code; anything else -1.
int NumeroClasse(char c);

// Nearest ten-thousandth, ties to even.
double Arrondi4(double x);

}  // namespace velmora
