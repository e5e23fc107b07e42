#include <algorithm>

#include "reports/current/realestate/rental_study_report.h"

namespace velmora {

namespace {

// Tax modes that take the household's own taxable income year by year
// (typed in, or from its return) rather than a marginal rate.
bool ModeRevenusDuFoyer(double mode) { return mode == 2 || mode == 3; }

}  // namespace

void RapportEtudeLocative::ImprimeImposition() {
  Tsimpression s(this);
  const ChapitreResultat& c = Variante().imposition;
  OuvreChapitreResultat(s, c);
  if (ImprimeTableauResultat(s, c)) {
    ImprimeRemarques(s, c);
    if (c.celluleRevenuFoyer > 0 && ModeRevenusDuFoyer(ValeurParametre(4))) {
      const std::vector<ChampsOptions> lignes = LitFamille(c.code);
      const bool sansRevenus = std::all_of(lignes.begin(), lignes.end(), [&c](const ChampsOptions& l) {
        return std::abs(ReelCellule(l[static_cast<size_t>(c.celluleRevenuFoyer)])) < 0.5;
      });
      // An empty household table leaves the engine with the investment's
      // result alone: the page must not pass for the household's tax.
      if (sansRevenus) {
        NouvelleLigne();
        s.EcritTexte(kRemarqueRevenusNonSaisis, 0, "", 0);
        NouvelleLigne();
      }
    }
  }
  FermeChapitre();
}

}  // namespace velmora
