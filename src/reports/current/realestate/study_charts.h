// The charts the real-estate studies draw alike: the cash flow of each year
// with its running sum, and the pies of a balance (who pays for the
// operation, or how its receipts split, then how its expenses split).
#pragma once

#include <string>
#include <vector>

#include "reports/common/chart_script.h"
#include "reports/current/realestate/realestate_frame.h"

namespace velmora {

class LayoutReport;
class Tsimpression;

// The balance's pies start alike: 190 x 100 on the pale wall.
ScriptGraphe DebutCamembertBilan();
// A slice: the amount, the label (the script's own separators taken out)
// with its share of `base`, the colour.
void TrancheBilan(ScriptGraphe& g, double montant, const std::string& libelle, double base,
                  const std::string& couleur);
// The first eight receipts that are not 0, each in its colour; the rent is
// the tenant's share.
void TranchesRecettes(ScriptGraphe& g, Tsimpression& s, const std::vector<LigneBilanEtude>& recettes,
                      double base);

// Where one study's balance pies depart from another's.
struct CamembertsBilan {
  // Each chart and its title go to the next page when that many mm do not
  // fit.
  float hauteurRecettes = 0, hauteurDepenses = 0;
  // Empty lines between the expenses' title and their picture.
  int lignesAvantDepenses = 0;
  // Line feeds after the first picture.
  int lignesApresRecettes = 15;
  // The expenses' chart only for a total that rounds above 0, else for any
  // total that does not round to 0.
  bool depensesPositives = false;
};

// Under the result sentences: when there are receipts, "Financement de
// l'opération" (the investor paying what the receipts leave) or
// "Répartition des recettes"; when the expenses are below the receipts,
// "Répartition des dépenses".
void ImprimeCamembertsBilan(LayoutReport& r, Tsimpression& s, const std::vector<LigneBilanEtude>& recettes,
                            const std::vector<LigneBilanEtude>& depenses, const CamembertsBilan& v);

// One year of the chart comparing life insurance with the property.
struct PointComparaison {
  double assurance = 0, bien = 0, inflation = 0;
  std::string etiquette;
};
// That chart's script: life insurance, the property and inflation as lines
// (the picture named `nom` in the work folder), one point each.
std::vector<std::string> ScriptComparaisonAssuranceVie(Tsimpression& s, const std::string& nom,
                                                       const std::vector<PointComparaison>& points);

}  // namespace velmora
