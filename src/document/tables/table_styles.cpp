/*
 * Turns constant tables into the look of report tables. A numbered preset is copied field by field
 * into a TStyleTableau when one is built. A TTableau works from a list of definitions instead:
 * ChargeModele empties Proprietes and replays the named model's list through DefinitPropriete,
 * which expands column ranges or copies a whole row style, and Valeur reads the result back. Order
 * matters in these lists: a copy takes the values its source has at that moment, and a later line
 * replaces an earlier one.
 */
#include "document/tables/table_styles.h"

#include <algorithm>

#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {
namespace {

// Filled by position in kPresets, so a change in the order of the fields must be followed in each
// row. Colours are held by address and read only when a TStyleTableau is built.
struct Preset {
  const char* police;
  int texte, ligne, mode;
  const Rcouleur* couleurs[6];
  int ombrage1, ombrage2;
  int epaisseurs[3];
  int bordures[4];
  const char* nom;
};

// Row i serves preset i + 1; the upper bound of 4 in the constructor has to follow the number of
// rows.
const Preset kPresets[] = {
    {"Times New Roman", 11, 10, 3,
     {&RTF_NOIR, &RTF_NOIR, &RTF_NOIR, &RTF_NOIR, &RTF_NOIR, &RTF_BLANC}, 95, 88,
     {-2, -2, -2}, {8, 0, 0, 4}, "DarvoleModel1"},
    {"Arial", 14, 12, 3,
     {&RTF_VERT, &RTF_ROSE, &RTF_JAUNEDIVUVA, &RTF_JAUNEDIVUVA, &RTF_JAUNEDIVUVA, &RTF_BLANC},
     60, 70, {-2, -2, -2}, {0, 0, 0, 0}, "DarvoleModel2"},
    {"Times New Roman", 12, 12, 3,
     {&RTF_NOIR, &RTF_NOIR, &RTF_NOIR, &RTF_NOIR, &RTF_BLANC, &RTF_BLANC}, 100, 100,
     {-2, -2, -2}, {0, 0, 0, 0}, "ModelTransparent"},
    {"Times New Roman", 11, 10, 1,
     {&RTF_JAUNEDIVUVA, &RTF_NOIR, &RTF_BLEU, &RTF_BLEU, &RTF_BLANC, &RTF_BLANC}, 100, 100,
     {-2, -1, -2}, {15, 15, 3, 15}, "MintlexModel1"},
};

// The eleven properties of a row style, in the order a copy takes them.
const char* const kProprietes[] = {"taille texte", "taille ligne",  "position ligne",
                                   "couleur fond", "couleur ligne", "shade",
                                   "shade1",       "shade2",        "couleur texte",
                                   "couleur trait", "style texte"};

// With a definition, sets one property: {"T3", "taille texte", "1..15:14"} gives T3 the value 14
// in columns 1 to 15. With an empty one, {"T2", "T1", ""} makes T2 a copy of T1, which must
// already be filled in, and the lines after it change what differs.
struct Definition {
  const char* style;
  const char* propriete;  // or the style copied when the definition is empty
  const char* definition;
};

// The first model's base styles; the second model differs in its weights
// and sizes, the transparent one is plain.
const Definition kQV01[] = {
    {"T1", "taille texte", "1..15:12"},
    {"T1", "taille ligne", "1..15:2"},
    {"T1", "position ligne", "1..15:BOXLINENONE"},
    {"T1", "couleur fond", "1..15:RTF_NOIR"},
    {"T1", "shade", "1..15:80"},
    {"T1", "shade1", "1..15:88"},
    {"T1", "shade2", "1..15:95"},
    {"T1", "couleur texte", "1..15:RTF_noir"},
    {"T1", "couleur trait", "1..15:RTF_noir"},
    {"T1", "style texte", "1..15:GRAS+ITALIC"},
    {"T2", "T1", ""},
    {"T2", "position ligne", "1..15:BOXLINEBOTTOM"},
    {"T3", "T1", ""},
    {"T3", "taille texte", "1..15:14"},
    {"L1", "T1", ""},
    {"L1", "taille texte", "1..15:10"},
    {"L1", "shade", "1..15:100"},
    {"L1", "style texte", "1..15:NONGRAS+NONITALIC"},
    {"S1", "L1", ""},
    {"S1", "taille texte", "1..15:12"},
    {"S1", "style texte", "1..15:GRAS+NONITALIC"},
    {"S1", "couleur fond", "1..15:RTF_BLANC"},
    {"S1", "shade", "1..15:100"},
    {"S1", "shade1", "1..15:100"},
    {"S1", "shade2", "1..15:100"},
    {"F1", "T1", ""},
    {"F1", "position ligne", "1..15:BOXLINETOP"},
    {"FS1", "S1", ""},
    {"FS1", "taille ligne", "1..15:1"},
    {"FS1", "position ligne", "1..15:BOXLINEBOTTOM"},
    {"T1_2_4_4_1", "T1", ""},
    {"T1_2_4_4_1", "position ligne",
     "1..2:BOXLINENONE,3..3:BOXLINELEFT,4..7:BOXLINENONE,8..8:BOXLINELEFT,9..12:BOXLINENONE,"
     "13..13:BOXLINELEFT"},
    {"T2_2_4_4_1", "T2", ""},
    {"T2_2_4_4_1", "position ligne",
     "1..2:BOXLINEBOTTOM,3..3:BOXLINELEFTBOTTOM,4..7:BOXLINEBOTTOM,8..8:BOXLINELEFTBOTTOM,"
     "9..12:BOXLINEBOTTOM,13..13:BOXLINELEFTBOTTOM"},
};

// Loaded without kQV01, so L1 has to be spelled out here before L23 and L3 copy it.
const Definition kQV01Transparent[] = {
    {"L1", "taille texte", "1..15:10"},
    {"L1", "taille ligne", "1..15:1"},
    {"L1", "position ligne", "1..15:BOXLINENONE"},
    {"L1", "couleur fond", "1..15:RTF_BLANC"},
    {"L1", "shade", "1..15:100"},
    {"L1", "shade1", "1..15:100"},
    {"L1", "shade2", "1..15:100"},
    {"L1", "couleur texte", "1..15:RTF_noir"},
    {"L1", "couleur trait", "1..15:RTF_noir"},
    {"L1", "style texte", "1..15:NORMAL"},
    {"L23", "L1", ""},
    {"L23", "position ligne", "1..2:BOXLINENONE,3..15:BOXLINEBOTTOM"},
    {"L3", "L1", ""},
    {"L3", "style texte", "1..15:GRAS"},
};

// Replayed on top of kQV01, so a line changes only the property it names: T3 turns to GRAS but
// keeps its size of 14. T1's new style does not reach T2, T3 or F1, copied earlier, hence a line
// for each. FS1 is copied again to pick up S1's size of 10; that copy also brings S1's line size
// and position, so both are set once more.
const Definition kQV02[] = {
    {"T1", "style texte", "1..15:GRAS"},
    {"T2", "style texte", "1..15:GRAS"},
    {"T3", "style texte", "1..15:GRAS"},
    {"F1", "style texte", "1..15:GRAS"},
    {"L1", "taille texte", "1..1:10,2..15:8"},
    {"L1", "style texte", "1..15:NONGRAS"},
    {"S1", "taille texte", "1..15:10"},
    {"S1", "style texte", "1..15:GRAS"},
    {"FS1", "S1", ""},
    {"FS1", "taille ligne", "1..15:1"},
    {"FS1", "position ligne", "1..15:BOXLINEBOTTOM"},
    {"S1SUCCASSVIE", "S1", ""},
    {"S1SUCCASSVIE", "taille texte", "1..1:10,2..15:8"},
    {"S1SUCCASSVIE", "style texte", "1..1:GRAS,2..15:NONGRAS"},
    {"F1SUITE", "F1", ""},
    {"F1SUITE", "taille texte", "1..15:11"},
    {"F1DON", "F1", ""},
    {"F1DON", "taille texte", "1..1:11,2..15:10"},
    {"F2DON", "F1", ""},
    {"F2DON", "taille texte", "1..1:11,2..15:10"},
    {"FS1SOMME", "FS1", ""},
    {"FS1SOMME", "taille texte", "1..15:3"},
    {"FS1SOMMETRAITP10", "FS1SOMME", ""},
    {"FS1SOMMETRAITP10", "taille texte", "1..15:10"},
    {"B3", "S1", ""},
    {"B3", "style texte", "1..15:NONGRAS"},
    {"B3", "taille texte", "1..15:3"},
    {"B3", "taille ligne", "1..15:0"},
    {"B6", "B3", ""},
    {"B6", "taille texte", "1..15:6"},
};

// n pieces of a text cut at a separator; missing pieces are empty.
std::vector<std::string> Pieces(const std::string& texte, const std::string& sep, int n) {
  std::vector<std::string> p;
  std::string reste = texte;
  for (int i = 0; i < n; ++i) {
    // Positions count from 1, and 0 means the separator is absent: "1..15:12" cut at ":" finds it
    // at 6 and gives "1..15", then "12". Text left after the nth piece is dropped.
    const int pos = FindPos(sep, reste);
    if (pos == 0) {
      p.push_back(reste);
      reste.clear();
    } else {
      p.push_back(CopyFrom(reste, 1, pos - 1));
      reste = CopyFrom(reste, pos + static_cast<int>(sep.size()));
    }
  }
  return p;
}

}  // namespace

TStyleTableau::TStyleTableau(int preset) {
  if (preset < 1 || preset > 4) return;
  const Preset& p = kPresets[preset - 1];
  Police = p.police;
  TailleTexte = p.texte;
  TailleLigne = p.ligne;
  Mode = p.mode;
  Reserve1 = 24;
  for (size_t i = 0; i < 6; ++i) Couleurs[i] = *p.couleurs[i];
  Ombrage1 = p.ombrage1;
  Ombrage2 = p.ombrage2;
  for (size_t i = 0; i < 3; ++i) Epaisseurs[i] = p.epaisseurs[i];
  for (size_t i = 0; i < 4; ++i) Bordures[i] = p.bordures[i];
  Nom = p.nom;
}

namespace outils_tableau {

TTableau::TTableau(const std::string& modele, Timp_rtf_document* document)
    : Document(document) {
  ChargeModele(modele, 6);
  Suites = {"(Suite)", "(Suite)", "(Suite)", ""};
  Largeur = 240;
  Drapeaux = {1, 1, 0, 0};
}

// Replaces the whole property list, while Suites, Largeur and Drapeaux stay as they are. A name
// other than the three below leaves the list empty, and Valeur then returns an empty text whatever
// is asked.
void TTableau::ChargeModele(const std::string& modele, int numero) {
  Proprietes.clear();
  Modele = modele;
  Numero = numero;
  auto charge = [this](const auto& definitions) {
    for (const Definition& d : definitions)
      DefinitPropriete(d.style, d.propriete, d.definition);
  };
  if (modele == "QV01TABLEAU") {
    charge(kQV01);
  } else if (modele == "QV01TRANSPARENT") {
    charge(kQV01Transparent);
  } else if (modele == "QV02TABLEAU") {
    charge(kQV01);
    charge(kQV02);
  }
}

std::string TTableau::Valeur(const std::string& style, const std::string& propriete) const {
  // The "=" closes the name, so that asking for "shade" does not match the line of "shade1".
  const std::string nom = style + propriete + "=";
  for (const std::string& l : Proprietes)
    if (l.compare(0, nom.size(), nom) == 0) return l.substr(nom.size());
  return "";
}

// A column is known only by its rank in the list, so the groups must start at column 1 and follow
// one another without a gap: "1..1:10,2..15:8" gives "10,8,8,..." with fifteen values, whereas
// "3..3:X" alone would put X in column 1.
void TTableau::DefinitPropriete(const std::string& style, const std::string& propriete,
                                const std::string& definition) {
  // Overwrites the line of a name already present: Valeur returns the first match, so a second
  // line for that name would not be read.
  auto pose = [this](const std::string& nom, const std::string& valeur) {
    for (std::string& l : Proprietes)
      if (l.compare(0, nom.size() + 1, nom + "=") == 0) {
        l = nom + "=" + valeur;
        return;
      }
    Proprietes.push_back(nom + "=" + valeur);
  };
  const std::string spec = SupprimeEspaces(definition);
  if (spec.empty()) {
    // Here `propriete` names the source style. A property the source lacks is still written, with
    // an empty value, and so wipes one the target had before.
    for (const char* p : kProprietes) pose(style + p, Valeur(propriete, p));
    return;
  }
  std::string valeurs;
  for (const std::string& groupe : Pieces(spec, ",", 64)) {
    if (groupe.empty()) continue;
    const std::vector<std::string> g = Pieces(groupe, ":", 2);
    const std::vector<std::string> bornes = Pieces(g[0], "..", 2);
    const int premier = ConvertitEnEntier(bornes[0]);
    const int dernier = ConvertitEnEntier(bornes[1]);
    // A model has at most 64 columns: a huge range in a definition
    // cannot make the list grow without end.
    for (int c = std::max(premier, 1); c <= std::min(dernier, 64); ++c) valeurs += g[1] + ",";
  }
  pose(style + propriete, valeurs);
}

}  // namespace outils_tableau
}  // namespace velmora
