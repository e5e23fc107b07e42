// Chart scripts of the reports, built line by line: the lines every chart
// shares, series titles and labels cleaned of what would break a line into
// another command, then the picture drawn and placed on the page.
#pragma once

#include <string>
#include <vector>

namespace velmora {

class Timp_rtf_document;

// A label or value as one script line can hold it: CR, LF and other control
// characters, "+" (the separator of multi-part values) and ";" are dropped,
// so a text can never start a command of its own nor split its value.
std::string NettoieTexteGraphe(const std::string& texte);

class ScriptGraphe {
 public:
  ScriptGraphe() { lignes_.push_back("INIT=!"); }

  // "#PARAMETRES=<nom>=<valeur>"; the value is the program's own text.
  ScriptGraphe& Parametre(const std::string& nom, const std::string& valeur);
  // "#POLICES=<nom>=<valeur>".
  ScriptGraphe& Police(const std::string& nom, const std::string& valeur);
  // The picture's name in the run's work folder and its extension.
  ScriptGraphe& NomGraphe(const std::string& extension);
  // "#SERIES=#<n> <titre>", "#VALEURS=#<n> <valeur>", "#COULEURS=#<n> <couleur>",
  // "#ETIQUETTES=<texte>": titles, values and labels cleaned.
  ScriptGraphe& Serie(int n, const std::string& titre);
  ScriptGraphe& Valeur(int n, const std::string& valeur);
  ScriptGraphe& Couleur(int n, const std::string& couleur);
  ScriptGraphe& Etiquette(const std::string& texte);
  // A pie slice: "#AJOUTEC=<valeur>+<libelle>+<couleur>", each part cleaned.
  ScriptGraphe& Tranche(const std::string& valeur, const std::string& libelle,
                        const std::string& couleur);
  // The pale blue wall and floor, the picture in the work folder as a WMF
  // with its outline, the texts in `police` at their default size family.
  ScriptGraphe& MurPale(const std::string& police);
  // The same on a wall and floor of `couleur` ("$RRGGBB").
  ScriptGraphe& Mur(const std::string& couleur, const std::string& police);
  // "#LARGEURLIGNE=#<n> <largeur>": the width of a line series.
  ScriptGraphe& LargeurLigne(int n, int largeur);
  // "#LIBELLES=<n>": how the slices are labelled.
  ScriptGraphe& Libelles(int n);

  // The script closed by "FIN=!".
  std::vector<std::string> Termine() const;

 private:
  std::vector<std::string> lignes_;
};

// The head the pie charts of the reports share: the size "w+h+margin", the
// legend ("LEGENDE=0" alone when it has no position, else "LEGENDE=1" and
// its position), the text size "size+n" in Arial Narrow and the pie style.
ScriptGraphe DebutCamembert(const std::string& dimension, int positionLegende,
                            const std::string& tailleTextes, int styleObrune);

// The pie charts on a pale blue wall with the legend at the bottom, in
// Arial Narrow: the size "w+h+margin" and the axes' text size "x+y".
ScriptGraphe DebutCamembertMural(const std::string& dimension, const std::string& tailleXY);

// The cash-flow chart of the studies: each year's flow and the running
// total as two bar series of `points` values (0 past the flows), in the
// series colours given, on a wall of `couleurMur`; `profondeur` gives the
// bars their depth; `empilees` stacks the two series (drawn flat).
std::vector<std::string> ScriptFluxTresorerie(const std::vector<double>& flux, int points,
                                              const std::string& couleurMur, bool profondeur,
                                              const std::string& police, const std::string& couleur1,
                                              const std::string& couleur2, bool empilees = false);

// Draws the script and places the picture (width and height in mm, position
// as InsereImage takes it: 3 centred), then `lignesApres` line feeds. A script
// the chart engine refuses draws nothing; the lines still advance.
void PlaceGraphe(Timp_rtf_document& document, const std::vector<std::string>& script,
                 float largeur, float hauteur, int position, int lignesApres);

}  // namespace velmora
