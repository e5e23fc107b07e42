// The line charts of the change-of-legal-form chapters: each chart is a
// description (picture name, size, series with their colour and cell, the
// label cell, legend) drawn over the job's rows, so that a chapter states
// only what its chart is.
#pragma once

#include <string>
#include <vector>

#include "document/charts/chart_legend.h"
#include "reports/common/layout_frame.h"
#include "reports/common/legal_form_rows.h"

namespace velmora {

// One curve: the chart colour it is drawn in (`Tsimpression::CouleurGraphe`
// number), the row cell holding its values and its legend's text.
struct SerieCourbe {
  int couleur = 0;
  int cellule = 0;
  const char* legende = "";
};

struct DescriptionCourbes {
  const char* nom = "GRAPHE";  // the picture's name, always in the run's work folder
  std::vector<SerieCourbe> series;
  int celluleEtiquette = 1;  // the label cell, printed as written
  int typeGraphe = 3;        // lines
  int styleGraphe = 6;
  const char* dimension = "150+90+4";
  int largeurLigne = 6;  // each curve's width
  // The picture on the page (mm), centred, then line feeds.
  float largeur = 120;
  float hauteur = 70;
  int lignesApres = 13;
  // The legend's picture (mm), centred, then line feeds.
  int hauteurLegende = 20;
  int largeurLegende = 100;
  int lignesApresLegende = 6;
};

// The rows a chart draws: line `premiere` of the code and the rows after it
// in key order, `points` at most; the walk stops at a row of another code or
// job, so a short series draws fewer points, never another table's rows.
// Empty when line `premiere` is missing.
std::vector<LigneTransformation> PointsCourbes(const std::string& cle, const std::string& code,
                                               int premiere, int points);

// The script of the chart over those rows, in the layout's chart colours.
std::vector<std::string> ScriptCourbes(const Tsimpression& s, const DescriptionCourbes& d,
                                       const std::vector<LigneTransformation>& points);
// Its legend: one entry per curve, in the curve's colour.
Tlegende LegendeCourbes(const Tsimpression& s, const DescriptionCourbes& d);

// What the chart and its legend take on the page (mm) after `lignesAvant`
// line feeds, in the current style's lines.
float HauteurCourbes(const LayoutReport& r, const DescriptionCourbes& d, int lignesAvant);

// Draws the chart and places it, then its legend.
void PlaceCourbes(LayoutReport& r, Tsimpression& s, const DescriptionCourbes& d,
                  const std::vector<LigneTransformation>& points);

}  // namespace velmora
