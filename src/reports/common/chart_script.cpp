#include "reports/common/chart_script.h"

#include "document/base/report_document.h"
#include "document/charts/chart.h"
#include "foundation/system/files.h"
#include "foundation/text/conversions.h"
#include "reports/common/current_frame.h"

namespace velmora {

std::string NettoieTexteGraphe(const std::string& texte) {
  std::string r;
  for (char c : texte) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F || c == '+' || c == ';') continue;
    r += c;
  }
  return r;
}

ScriptGraphe& ScriptGraphe::Parametre(const std::string& nom, const std::string& valeur) {
  lignes_.push_back("#PARAMETRES=" + nom + "=" + valeur);
  return *this;
}

ScriptGraphe& ScriptGraphe::Police(const std::string& nom, const std::string& valeur) {
  lignes_.push_back("#POLICES=" + nom + "=" + valeur);
  return *this;
}

ScriptGraphe& ScriptGraphe::NomGraphe(const std::string& extension) {
  Parametre("NOMGRAPHE", RepertoireTemporaire + "nomgraphe");
  return Parametre("EXTENSIONGRAPHE", extension);
}

ScriptGraphe& ScriptGraphe::LargeurLigne(int n, int largeur) {
  lignes_.push_back("#LARGEURLIGNE=#" + std::to_string(n) + " " + std::to_string(largeur));
  return *this;
}

ScriptGraphe& ScriptGraphe::Serie(int n, const std::string& titre) {
  lignes_.push_back("#SERIES=#" + std::to_string(n) + " " + NettoieTexteGraphe(titre));
  return *this;
}

ScriptGraphe& ScriptGraphe::Valeur(int n, const std::string& valeur) {
  lignes_.push_back("#VALEURS=#" + std::to_string(n) + " " + NettoieTexteGraphe(valeur));
  return *this;
}

ScriptGraphe& ScriptGraphe::Couleur(int n, const std::string& couleur) {
  lignes_.push_back("#COULEURS=#" + std::to_string(n) + " " + NettoieTexteGraphe(couleur));
  return *this;
}

ScriptGraphe& ScriptGraphe::Etiquette(const std::string& texte) {
  lignes_.push_back("#ETIQUETTES=" + NettoieTexteGraphe(texte));
  return *this;
}

ScriptGraphe& ScriptGraphe::Tranche(const std::string& valeur, const std::string& libelle,
                                    const std::string& couleur) {
  lignes_.push_back("#AJOUTEC=" + NettoieTexteGraphe(valeur) + "+" + NettoieTexteGraphe(libelle) +
                    "+" + NettoieTexteGraphe(couleur));
  return *this;
}

ScriptGraphe& ScriptGraphe::Libelles(int n) {
  lignes_.push_back("#LIBELLES=" + std::to_string(n));
  return *this;
}

std::vector<std::string> ScriptGraphe::Termine() const {
  std::vector<std::string> r = lignes_;
  r.push_back("FIN=!");
  return r;
}

ScriptGraphe DebutCamembert(const std::string& dimension, int positionLegende,
                            const std::string& tailleTextes, int styleObrune) {
  ScriptGraphe g;
  g.Parametre("IMPRIMESANSVOIR", "1")
      .Parametre("DIMENSIONXY", dimension)
      .Parametre("TYPEGRAPHE", "5")
      .Parametre("DEGRADE", "0");
  if (positionLegende > 0)
    g.Parametre("LEGENDE", "1").Parametre("LEGENDEPOSITION", std::to_string(positionLegende));
  else
    g.Parametre("LEGENDE", "0");
  g.NomGraphe("WMF")
      .Parametre("CONTOURGRAPHE", "1")
      .Police("FAMILLETEXTES", "0+2")
      .Police("FONT", "ARIAL NARROW")
      .Police("TAILLETEXTES", tailleTextes)
      .Parametre("STYLEOBRUNE", std::to_string(styleObrune));
  return g;
}

ScriptGraphe& ScriptGraphe::MurPale(const std::string& police) { return Mur("$D5F1FF", police); }

ScriptGraphe& ScriptGraphe::Mur(const std::string& couleur, const std::string& police) {
  return Parametre("COULEURMUR", couleur)
      .Parametre("COULEURFOND", couleur)
      .NomGraphe("WMF")
      .Parametre("CONTOURGRAPHE", "1")
      .Police("FAMILLETEXTES", "0+2")
      .Police("FONT", police);
}

ScriptGraphe DebutCamembertMural(const std::string& dimension, const std::string& tailleXY) {
  ScriptGraphe g;
  g.Parametre("IMPRIMESANSVOIR", "1")
      .Parametre("DIMENSIONXY", dimension)
      .Parametre("TYPEGRAPHE", "5")
      .MurPale("Arial Narrow")
      .Police("TAILLETEXTES", "120+3")
      .Parametre("COLONNEGRILLE", "0")
      .Parametre("LEGENDEPOSITION", "3")
      .Police("ANGLEXY", "0+0")
      .Police("TAILLEXY", tailleXY)
      .Parametre("STYLEOBRUNE", "2");
  return g;
}

std::vector<std::string> ScriptFluxTresorerie(const std::vector<double>& flux, int points,
                                              const std::string& couleurMur, bool profondeur,
                                              const std::string& police, const std::string& couleur1,
                                              const std::string& couleur2, bool empilees) {
  ScriptGraphe g;
  g.Parametre("IMPRIMESANSVOIR", "1")
      .Parametre("DIMENSIONXY", "190+100+5")
      .Parametre("TYPEGRAPHE", "2")
      .Parametre("STYLEGRAPHE", empilees ? "1" : "0");
  if (profondeur && !empilees) g.Parametre("PROFONDEUR", "1");
  g.Mur(couleurMur, police)
      .Police("TAILLETEXTES", "120+3")
      .Parametre("COLONNEGRILLE", "0")
      .Parametre("DEGRADE", "0")
      .Couleur(1, couleur1)
      .Couleur(2, couleur2);
  double cumul = 0;
  for (int i = 0; i < points; ++i) {
    const double x = static_cast<size_t>(i) < flux.size() ? flux[static_cast<size_t>(i)] : 0;
    cumul += x;
    g.Valeur(1, FormateReel(0, 0, x)).Valeur(2, FormateReel(0, 0, cumul));
  }
  g.Serie(1, "Flux de trésorerie")
      .Serie(2, "Cumul flux de trésorerie")
      .Parametre("LEGENDEPOSITION", "3")
      .Police("ANGLEXY", "0+0")
      .Police("TAILLEXY", "18+18");
  return g.Termine();
}

void PlaceGraphe(Timp_rtf_document& document, const std::vector<std::string>& script,
                 float largeur, float hauteur, int position, int lignesApres) {
  if (TraceRapportCourante && TraceRapportCourante->graphe) TraceRapportCourante->graphe(script);
  Tgraphe graphe;
  document.InsereImage(graphe.GenereGraphe(script), lignesApres, largeur, hauteur, position);
}

}  // namespace velmora
