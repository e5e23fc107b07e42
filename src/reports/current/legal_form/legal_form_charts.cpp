/*
 * Turns a chart description and a set of study rows into a chart script, a matching legend and
 * their place on the page. PointsCourbes picks the rows, ScriptCourbes writes them out, and
 * PlaceCourbes sets the picture and then the legend under it. HauteurCourbes gives the height to
 * reserve, so it has to stay in step with what PlaceCourbes lays out.
 */
#include "reports/current/legal_form/legal_form_charts.h"

#include <algorithm>
#include <climits>

#include "document/charts/chart.h"
#include "foundation/system/files.h"
#include "platform/canvas/report_canvas.h"
#include "reports/common/chart_script.h"

namespace velmora {

std::vector<LigneTransformation> PointsCourbes(const std::string& cle, const std::string& code,
                                               int premiere, int points) {
  if (!LitLigneTransformation(cle, code, premiere).trouvee) return {};
  std::vector<LigneTransformation> r = LignesTransformation(cle, code, premiere, INT_MAX);
  // A negative count must become 0 before the cast: -1 as size_t would be huge, and no row would
  // be cut.
  if (points < 0) points = 0;
  if (r.size() > static_cast<size_t>(points)) r.resize(static_cast<size_t>(points));
  return r;
}

std::vector<std::string> ScriptCourbes(const Tsimpression& s, const DescriptionCourbes& d,
                                       const std::vector<LigneTransformation>& points) {
  ScriptGraphe g;
  g.Parametre("IMPRIMESANSVOIR", "1")
      .Parametre("DIMENSION", "3")
      .Parametre("TYPEGRAPHE", std::to_string(d.typeGraphe))
      .Parametre("STYLEGRAPHE", std::to_string(d.styleGraphe))
      .Parametre("COLONNEGRILLE", "1")
      .Parametre("CONTOURGRAPHE", "1")
      .Parametre("NOMGRAPHE", RepertoireTemporaire + d.nom)
      .Parametre("EXTENSIONGRAPHE", "WMF")
      .Police("FONT", "Arial Narrow");
  // The script numbers its series from 1 while the vector counts from 0, hence the + 1 here and in
  // the loops below.
  for (size_t i = 0; i < d.series.size(); ++i)
    g.Couleur(static_cast<int>(i) + 1, s.CouleurGraphe(d.series[i].couleur));
  // Each row gives one value per series and then its label, so values and labels stay paired by
  // row.
  for (const LigneTransformation& l : points) {
    for (size_t i = 0; i < d.series.size(); ++i)
      g.Valeur(static_cast<int>(i) + 1, l.Cellule(d.series[i].cellule));
    g.Etiquette(l.Cellule(d.celluleEtiquette));
  }
  // A width of 0 or less writes no width entry at all.
  if (d.largeurLigne > 0)
    for (size_t i = 0; i < d.series.size(); ++i)
      g.LargeurLigne(static_cast<int>(i) + 1, d.largeurLigne);
  g.Parametre("CONTOURGRAPHE", "1")
      .Parametre("DIMENSIONXY", d.dimension)
      .Parametre("PROFONDEUR", "10")
      .Police("ANGLEXY", "0+0")
      .Police("TAILLEXY", "12+12");
  return g.Termine();
}

Tlegende LegendeCourbes(const Tsimpression& s, const DescriptionCourbes& d) {
  Tlegende l(d.hauteurLegende, 10, "Arial Narrow", 15, 0xFFFFFF, d.largeurLegende);
  // The colour comes from the same CouleurGraphe number as the curve, so legend and curve cannot
  // differ.
  for (const SerieCourbe& c : d.series)
    l.AjouteElement(static_cast<int32_t>(CouleurDeScript(s.CouleurGraphe(c.couleur))), c.legende);
  return l;
}

float HauteurCourbes(const LayoutReport& r, const DescriptionCourbes& d, int lignesAvant) {
  // The legend is placed after the chart's line feeds, whatever the
  // picture's own height.
  const float ligne = static_cast<float>(r.Canevas->LineHeight());
  // With the default sizes and lines of 5 mm, 13 feeds make 65, so the picture's 70 wins and the
  // total is 90 with the legend. With lines of 6 mm the feeds make 78 and the total is 98. The
  // feeds after the legend are not counted.
  return std::max(d.hauteur, ligne * static_cast<float>(d.lignesApres)) +
         ligne * static_cast<float>(lignesAvant) + static_cast<float>(d.hauteurLegende);
}

void PlaceCourbes(LayoutReport& r, Tsimpression& s, const DescriptionCourbes& d,
                  const std::vector<LigneTransformation>& points) {
  // Taken before the chart is placed, since the loop below measures from the chart's top. That
  // loop stops after 60 feeds even if the position never gets past the picture.
  const float haut = r.PositionY();
  PlaceGraphe(r, ScriptCourbes(s, d, points), d.largeur, d.hauteur, 3, d.lignesApres);
  // Lines of a smaller style than the chart's title (a page break resets
  // it) would bring the legend onto the picture: it goes under it.
  for (int i = 0; i < 60 && r.PositionY() < haut + d.hauteur; ++i) r.NouvelleLigne();
  const Tlegende l = LegendeCourbes(s, d);
  r.InsereImage(l.Image(), d.lignesApresLegende, static_cast<float>(d.largeurLegende),
                static_cast<float>(d.hauteurLegende), 3);
}

}  // namespace velmora
