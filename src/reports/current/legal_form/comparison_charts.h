// The yearly charts of the treasuries and budgets chapters: the practice run
// alone against the company, one point per study year read from the
// comparison rows, and the legend drawn beside each chart in its colours.
#pragma once

#include <string>
#include <vector>

#include "reports/common/layout_frame.h"
#include "reports/common/legal_form_rows.h"

namespace velmora {

// The two series: the graph colour of each (Tsimpression.CouleurGraphe) and
// its legend's label.
struct SeriesComparaison {
  int couleur1 = 3;
  int couleur2 = 2;
  const char* libelle1 = "";
  const char* libelle2 = "";
};

// The rows of the code in key order up to `points` of them; the walk stops
// at the first row of another code or job.
std::vector<LigneTransformation> PointsComparaison(const std::string& cle, const std::string& code,
                                                   int points);

// The two "#COULEURS" lines, then per row the values of cells 2 and
// `celluleSerie2` and the label: the year's last two digits, or the whole
// year cell.
void AjouteSeriesComparaison(std::vector<std::string>& script, Tsimpression& s,
                             const SeriesComparaison& series,
                             const std::vector<LigneTransformation>& lignes, int celluleSerie2,
                             bool anneeComplete);

// The chart drawn from the script, 120 mm wide and `hauteur` mm high,
// centred, then `lignesApres` line feeds. A chart that would run into the
// footer with the legend of `hauteurLegende` mm under it goes to the next
// page under the chapter's title.
void PlaceGrapheComparaison(LayoutReport& r, Tsimpression& s,
                            const std::vector<std::string>& script, int hauteur, int lignesApres,
                            int hauteurLegende);

// The legend picture (100 mm wide, `hauteur` mm high), centred, then
// `lignesApres` line feeds; like the chart, never into the footer.
void PlaceLegendeComparaison(LayoutReport& r, Tsimpression& s, const SeriesComparaison& series,
                             int hauteur, int lignesApres);

// A note of the yearly chapters, wrapped within the margins (traced as a
// paragraph).
void NoteTransformation(LayoutReport& r, const std::string& texte);

// "#PARAMETRES=NOMGRAPHE=" + the work folder + `nom`.
std::string NomGrapheTravail(const std::string& nom);

}  // namespace velmora
