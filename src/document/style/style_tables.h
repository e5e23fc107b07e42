// The style layer's data: named styles by report family and edition, the
// chart palettes of the older family, the row-style templates, and small
// helpers shared by the style layer's units.
#pragma once

#include <string>
#include <vector>

#include "document/base/print_constants.h"
#include "platform/canvas/picture.h"

namespace velmora {

struct StyleNomme {
  const char* nom;
  const char* texte;
  bool extra;   // the caller's extra words are appended
  int couleur;  // colour number, 0: the colour is not changed
};

// Null when the style is not in the table of that family and edition.
const StyleNomme* TrouveStyleNomme(const std::string& nom, bool actuelles, bool talmo);

// The constant of a colour number (1 black, 7 white, 10 slate grey, 12 gold...).
Rcouleur CouleurNumero(int numero);

// Six hexadecimal digits of chart series n in the older family.
std::string CouleurGrapheAncienne(int n, bool talmo);

// The template of a row style, null when the style is not listed for that
// family and edition; "{theme}" stands for the theme's colour name.
const char* ModeleStyleLigne(const std::string& style, bool actuelles, bool talmo);
std::string AppliqueTheme(const std::string& modele, const std::string& theme);

// The pieces of a text between its "@" signs (one piece without any).
std::vector<std::string> DecoupeArobases(const std::string& texte);

// A picture named by a Windows path, relative to the program folder.
PicturePtr ChargeImageInstallation(const std::string& chemin);

// RTF drawing shapes of the older family's bands: a filled square and a text
// box, coordinates in twips; colour a decimal RGB value.
std::string FormeCarreRtf(int gauche, int haut, int droite, int bas, const std::string& couleur);
std::string ZoneTexteRtf(int gauche, int haut, int droite, int bas, const std::string& contenu);

}  // namespace velmora
