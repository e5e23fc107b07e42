#include "reports/current/legal_form/comparison_charts.h"

#include <cstdint>

#include "document/charts/chart.h"
#include "document/charts/chart_legend.h"
#include "foundation/system/files.h"
#include "reports/common/chart_script.h"

namespace velmora {

std::vector<LigneTransformation> PointsComparaison(const std::string& cle, const std::string& code,
                                                   int points) {
  if (points <= 0) return {};
  std::vector<LigneTransformation> lignes = LignesTransformation(cle, code, 0, 99999);
  if (static_cast<int>(lignes.size()) > points) lignes.resize(static_cast<size_t>(points));
  return lignes;
}

void AjouteSeriesComparaison(std::vector<std::string>& script, Tsimpression& s,
                             const SeriesComparaison& series,
                             const std::vector<LigneTransformation>& lignes, int celluleSerie2,
                             bool anneeComplete) {
  script.push_back("#COULEURS=#1 " + s.CouleurGraphe(series.couleur1));
  script.push_back("#COULEURS=#2 " + s.CouleurGraphe(series.couleur2));
  for (const LigneTransformation& l : lignes) {
    const std::string& annee = l.Cellule(1);
    script.push_back("#VALEURS=#1 " + NettoieTexteGraphe(l.Cellule(2)));
    script.push_back("#VALEURS=#2 " + NettoieTexteGraphe(l.Cellule(celluleSerie2)));
    script.push_back(
        "#ETIQUETTES=" +
        NettoieTexteGraphe(anneeComplete ? annee : (annee.size() > 2 ? annee.substr(2, 2) : "")));
  }
}

void PlaceGrapheComparaison(LayoutReport& r, Tsimpression& s,
                            const std::vector<std::string>& script, int hauteur, int lignesApres,
                            int hauteurLegende) {
  r.SautAvantGraphe(s, static_cast<float>(hauteur + hauteurLegende));
  PlaceGraphe(r, script, 120, static_cast<float>(hauteur), 3, lignesApres);
}

void PlaceLegendeComparaison(LayoutReport& r, Tsimpression& s, const SeriesComparaison& series,
                             int hauteur, int lignesApres) {
  constexpr int kLargeur = 100;
  Tlegende legende(hauteur, 10, "Arial Narrow", 15, 0xFFFFFF, kLargeur);
  legende.AjouteElement(static_cast<int32_t>(CouleurDeScript(s.CouleurGraphe(series.couleur1))),
                        series.libelle1);
  legende.AjouteElement(static_cast<int32_t>(CouleurDeScript(s.CouleurGraphe(series.couleur2))),
                        series.libelle2);
  r.SautAvantGraphe(s, static_cast<float>(hauteur));
  r.InsereImage(legende.Image(), lignesApres, kLargeur, static_cast<float>(hauteur), 3);
}

void NoteTransformation(LayoutReport& r, const std::string& texte) {
  r.DebutBlocTexte(0, 0);
  r.EcritTexte(texte);
  r.FinBlocTexte(false);
  if (TraceRapportCourante && TraceRapportCourante->paragraphe)
    TraceRapportCourante->paragraphe(texte);
}

std::string NomGrapheTravail(const std::string& nom) {
  return "#PARAMETRES=NOMGRAPHE=" + RepertoireTemporaire + nom;
}

}  // namespace velmora
