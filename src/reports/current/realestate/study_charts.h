// The charts the real-estate studies draw alike: the cash flow of each year
// with its running sum, and the pies of a balance (who pays for the
// operation, or how its receipts split, then how its expenses split).
#pragma once

#include <string>
#include <vector>

#include "foundation/print_jobs/job_reader.h"
#include "reports/common/chart_script.h"

namespace velmora {

class LayoutReport;
class Tsimpression;

// One line of a balance's receipts or expenses.
struct PosteBilan {
  std::string libelle;
  double montant = 0;
};

// The lines of one side from their rows (label in cell 0, amount in cell
// 1) and their total.
std::vector<PosteBilan> PostesBilan(const std::vector<ChampsOptions>& rangees, double& total);

// The balance's pies start alike: 190 x 100 on the pale wall.
ScriptGraphe DebutCamembertBilan();
// A slice: the amount, the label (the script's own separators taken out)
// with its share of `base`, the colour.
void TrancheBilan(ScriptGraphe& g, double montant, const std::string& libelle, double base,
                  const std::string& couleur);
// The first eight receipts that are not 0, each in its colour; the rent is
// the tenant's share.
void TranchesRecettes(ScriptGraphe& g, Tsimpression& s, const std::vector<PosteBilan>& recettes,
                      double base);

// Under the result sentences: when there are receipts, "Financement de
// l'opération" (the investor paying what the receipts leave) or
// "Répartition des recettes"; when the expenses are below the receipts,
// "Répartition des dépenses", that many empty lines above its picture. Each
// chart and its title go to the next page together when `hauteur` mm do not
// fit.
void ImprimeCamembertsBilan(LayoutReport& r, Tsimpression& s, const std::vector<PosteBilan>& recettes,
                            const std::vector<PosteBilan>& depenses, float hauteur,
                            int lignesAvantDepenses = 0);

// The cash-flow chart: a point per year for `points` years (a year without
// its flow counts 0) and their running sum, the texts in `police`.
std::vector<std::string> ScriptFluxTresorerie(Tsimpression& s, const std::vector<double>& flux, int points,
                                              const std::string& police);
// That chart under its title "Evolution du flux de trésorerie", both on the
// next page when `hauteur` mm do not fit.
void ImprimeGrapheFluxTresorerie(LayoutReport& r, Tsimpression& s, const std::vector<double>& flux, int points,
                                 const std::string& police, float hauteur);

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
