/*
 * Holds the style layer's constant tables (named styles, chart palettes, row templates) and the
 * small helpers that read them or build text from them. The lookups are linear searches by exact,
 * case-sensitive name, and they return pointers into static storage, so a result stays valid for
 * the whole run and is not freed; null means nothing is listed for that family and edition. A row
 * template is fetched with ModeleStyleLigne first, and AppliqueTheme then fills in its colour
 * name. The installation's pictures are the only state that changes, kept in a cache under a
 * mutex. The RTF helpers only assemble strings and check none of their arguments.
 */
#include "document/style/style_tables.h"

#include <cstring>
#include <map>
#include <mutex>

#include "foundation/text/positions.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/settings.h"

namespace velmora {
namespace {

// Current family; the Talmo edition leaves out the styles marked below.
constexpr StyleNomme kActuels[] = {
    {"GROS_TITRE", "S::POLICE:05,TAILLE:20", true, 10},
    {"ANNULE", "S::POLICE:05,TAILLE:01,GAUCHE", false, 0},
    {"TEXTE1", "S::POLICE:05,TAILLE:09,", true, 10},
    {"TEXTE2", "S::POLICE:05,TAILLE:09,", true, 10},
    {"TEXTE3", "S::POLICE:05,TAILLE:08,", true, 10},
    {"TEXTE4", "S::POLICE:05,TAILLE:12,", true, 10},
    {"TEXTE5", "S::POLICE:05,TAILLE:12,", true, 10},
    {"TEXTE6", "S::POLICE:05,TAILLE:10,GRAS,", true, 10},
    {"TITRE GRAPHE", "S::POLICE:05,TAILLE:13,GRAS,CENTRE", true, 10},
    {"SOUSTITRE", "S::POLICE:05,TAILLE:13,GRAS,CENTRE", true, 12},
    {"GARDE1", "S::POLICE:05,TAILLE:12,GAUCHE", false, 10},
    {"GARDE1I", "S::POLICE:05,TAILLE:12,ITALIC,CENTRE", false, 10},
    {"GARDE1ID", "S::POLICE:05,TAILLE:12,ITALIC,DROITE", false, 10},
    {"GARDE1IDMARGE", "S::POLICE:05,TAILLE:12,ITALIC,DROITE", false, 7},
    {"GARDE2I", "S::POLICE:05,TAILLE:13,ITALIC", false, 10},
    {"GARDE6", "S::POLICE:05,TAILLE:06,GAUCHE", false, 10},
    {"GARDE2", "S::POLICE:05,TAILLE:11,GAUCHE,GRAS", false, 10},
    {"GARDE3I", "S::POLICE:05,TAILLE:08,GAUCHE,ITALIC", false, 10},
    {"ENTETE1", "S::POLICE:05,TAILLE:14,DROITE,GRAS", false, 12},
    {"ENTETE2", "S::POLICE:05,TAILLE:09,DROITE,GRAS", false, 12},
    {"PIED1", "S::POLICE:05,TAILLE:07,GRAS,ITALIC", false, 1},
    {"PIED2", "S::POLICE:05,TAILLE:09,ITALIC", false, 10},
    {"TITRE1", "S::POLICE:05,TAILLE:36", true, 10},
    {"TITREGARDE", "S::POLICE:01,TAILLE:15,GRAS,CENTRE", true, 12},
    {"TITREGARDED", "S::POLICE:01,TAILLE:15,GRAS,DROITE", true, 12},
};

// Read only when neither the current family nor the Talmo edition is asked for: older Talmo prints
// take their styles from kActuels. Every colour here is 0, so these styles leave the current
// colour alone.
constexpr StyleNomme kAnciens[] = {
    {"ANNULE", "S::POLICE:03,TAILLE:01,GAUCHE", false, 0},
    {"TEXTE1", "S::POLICE:01,TAILLE:09,", true, 0},
    {"TEXTE2", "S::POLICE:02,TAILLE:09,", true, 0},
    {"TEXTE3", "S::POLICE:02,TAILLE:07,", true, 0},
    {"TEXTE4", "S::POLICE:02,TAILLE:11,", true, 0},
    {"TEXTE5", "S::POLICE:02,TAILLE:11,", true, 0},
    {"TEXTE6", "S::POLICE:02,TAILLE:09,GRAS,", true, 0},
    {"TITRE GRAPHE", "S::POLICE:01,TAILLE:13,GRAS,CENTRE", true, 0},
    {"SOUSTITRE", "S::POLICE:01,TAILLE:11,GRAS,GAUCHE", true, 0},
    {"GARDE1", "S::POLICE:02,TAILLE:12,GAUCHE", false, 0},
    {"GARDE1I", "S::POLICE:02,TAILLE:12,ITALIC", false, 0},
    {"GARDE2I", "S::POLICE:02,TAILLE:13,ITALIC", false, 0},
    {"GARDE6", "S::POLICE:02,TAILLE:06,GAUCHE", false, 0},
    {"GARDE2", "S::POLICE:01,TAILLE:11,GAUCHE,GRAS", false, 0},
    {"GARDE3I", "S::POLICE:02,TAILLE:08,GAUCHE,ITALIC", false, 0},
    {"ENTETE1", "S::POLICE:02,TAILLE:06,ITALIC", false, 0},
    {"PIED1", "S::POLICE:02,TAILLE:06,ITALIC", false, 0},
    {"PIED2", "S::POLICE:02,TAILLE:09,ITALIC", false, 0},
    {"TITRE1", "S::POLICE:01,TAILLE:10", true, 0},
};

// Both palettes need twelve entries, because CouleurGrapheAncienne uses one index range for the
// two. The digits carry no "$" prefix.
constexpr const char* kPaletteStyles[12] = {"9DEFF2", "18A3F4", "AE62B5", "116DF7", "0000CF", "3BC8F3",
                                      "780F66", "800F11", "B77949", "DEC592", "6AC091", "538C00"};
constexpr const char* kPaletteTalmo[12] = {"530996", "595249", "A2A299", "617586",
                                           "729CBA", "94BCD3", "BFD3E3", "4E181B",
                                           "822F45", "904128", "996311", "841B7D"};

// Templates come in two notations, which table.cpp tells apart by the presence of ")(". The short
// one is read by letter position: in "TBRN9", T gives a T1 heading row, B a white background, R
// Calibri, N not bold and 9 the size.
struct ModeleLigne {
  const char* style;
  const char* actuel;       // current family, every edition
  const char* ancienTalmo;  // older family, Talmo edition
  const char* ancien;       // older family, other editions
};

// nullptr: the style is not listed there and stays the row code.
constexpr ModeleLigne kModeles[] = {
    {"DEBUT_ENTETE", "(T)(K)(R17)", "(T)(K)(R17)", nullptr},
    {"MILIEU_ENTETE", "(L)(K)(R25C#BLANC#)", "(L)(K)(R25C#BLANC#)", nullptr},
    {"FIN_ENTETE", "(F)(K)(R17)", "(F)(K)(R17)", nullptr},
    {"THG", "(T)(K)(R9C#BLANC#)", "(T)(K)(R9C#BLANC#)", "TGAG7"},
    {"THG2", "(T)(K)(RG4)()(RTF_BLANC)", "(T)(K)(RG4)()({theme})", "(T)(G90)(AG3)()({theme})"},
    {"TMG", "(T)(K)(R9C#BLANC#)", "(T)(K)(R9C#BLANC#)", "(T)(G90)(AG7)"},
    {"TMG0", "(T)(K)(R16C#BLANC#)", nullptr, nullptr},
    {"TMG9", "(T)(K)(R9C#BLANC#)", "(T)(K)(R9C#BLANC#)", "(T)(G90)(AG8)"},
    {"TBG", "(T)(K)(R4C#BLANC#)(1B)(RTF_BLANC)", "(T)(K)(R4C#BLANC#)(1B)({theme})",
     "(T)(G90)(A3)(1B)({theme})"},
    {"TBG0", "(T)(K)(R4C#BLANC#)()(RTF_BLANC)", nullptr, nullptr},
    {"TBGC", "(T)(B)(R1C#BLANC#)(1B)({theme})", "(T)(B)(R1C#BLANC#)(1B)(RTF_FUSHIA)",
     "(T)(G90)(A3)(1B)({theme})"},
    {"TBGC0", "(T)(B)(R1C#BLANC#)()({theme})", nullptr, nullptr},
    {"TB", "TBRN9", "TBRN9", "TBTN9"},
    {"LV6", "BBAN6", "BBAN6", "BBAN6"},
    {"LV3", "BBRN3", "BBRN3", "BBAN3"},
    {"LB", "LBRN9", "LBRN9", "LBTN9"},
    {"LBG", "LBRG9", "LBRG9", "LBTG9"},
    {"LBGC", "(L)(B)(RB1)(1B)({theme})", "(L)(B)(RB1)(1B)(RTF_FUSHIA)", nullptr},
    {"LHGC", "(L)(B)(RB1)(1H)({theme})", "(L)(B)(RB1)(1H)(RTF_FUSHIA)", nullptr},
    {"L1", "(L)(B0)(R9)()(RTF_NOIR)", "(L)(B0)(R9)()(RTF_NOIR)", "(L)(G90)(T8)()(RTF_NOIR)"},
    {"LG", "(L)(B0)(R12I)()(RTF_NOIR)", nullptr, nullptr},
    {"L2", "(L)(B0)(R9)()(RTF_NOIR)", "(L)(B0)(R9)()(RTF_NOIR)", "(L)(G94)(T8)()(RTF_NOIR)"},
    {"SST1", "SBRG9", "SBRG9", "SBAG9"},
    {"FSST1", "LBRG9", "LBRG9", "LBTG8"},
    {"EFH", "ABRN6", "ABRN6", "ABAN6"},
    {"EFHC", "(A)(B)(R1)(1H)({theme})", "(A)(B)(R1)(1H)(RTF_FUSHIA)", "ABAN6"},
    {"FHG", "(A)(K0)(R4C#BLANC#)(1H)(RTF_BLANC)", "(A)(K0)(R4C#BLANC#)(1H)({theme})",
     "(A)(G90)(A3)(1H)({theme})"},
    {"FHG0", "(A)(K0)(R4C#BLANC#)()(RTF_BLANC)", nullptr, nullptr},
    {"FMG", "(A)(K0)(R9GC#BLANC#)", "(A)(K0)(R9GC#BLANC#)", "AGAG8"},
    {"FMG0", "(A)(K0)(R9GC#BLANC#)", nullptr, nullptr},
    {"FBGO", "(A)(K0)(R4C#BLANC#)(1B)(RTF_BLANC)", nullptr, nullptr},
    {"FBG", "(A)(K0)(R4C#BLANC#)(1B)(RTF_BLANC)", "(A)(K0)(R4C#BLANC#)(1B)({theme})",
     "(F)(G90)(A3)(1B)({theme})"},
    {"FBG0", "(A)(K0)(R4C#BLANC#)(0B)(RTF_BLANC)", nullptr, nullptr},
    {"FBGC", "(F)(B)(R1)(1B)({theme})", "(F)(B)(R1)(1B)(RTF_FUSHIA)", nullptr},
    {"FB", "FBRN8", "FBRN8", "FBTN8"},
    {"FBAN6", "ABR1", "ABR1", nullptr},
};

// Only rows of kActuels pass through here. GROS_TITRE is the one name whose answer depends on the
// family: Talmo has it in the current look and not in the older one.
bool Retenu(const StyleNomme& s, bool actuelles, bool talmo) {
  if (!talmo) return true;
  const std::string n = s.nom;
  if (n == "GARDE1ID" || n == "GARDE1IDMARGE" || n == "TITREGARDED") return false;
  return actuelles || n != "GROS_TITRE";
}

}  // namespace

// TEXTE1 shows the choice of table: with both flags false it comes from kAnciens with POLICE:01,
// and with either flag true it comes from kActuels with POLICE:05.
const StyleNomme* TrouveStyleNomme(const std::string& nom, bool actuelles, bool talmo) {
  if (actuelles || talmo) {
    // The first match decides. A name that Retenu refuses gives null and does not fall back to
    // kAnciens, even where that table has the same name.
    for (const StyleNomme& s : kActuels)
      if (nom == s.nom) return Retenu(s, actuelles, talmo) ? &s : nullptr;
    return nullptr;
  }
  for (const StyleNomme& s : kAnciens)
    if (nom == s.nom) return &s;
  return nullptr;
}

// In StyleNomme the number 0 means "leave the colour alone", but here it falls into the default
// and gives black, so a caller must test for 0 before asking. The result is a copy of the colour
// as it stands at the call.
Rcouleur CouleurNumero(int numero) {
  switch (numero) {
    case 2: return RTF_JAUNE;
    case 3: return RTF_VERT;
    case 4: return RTF_BLEU;
    case 5: return RTF_ROSE;
    case 6: return RTF_DIVUVA;
    case 7: return RTF_BLANC;
    case 8: return RTF_BLEUNUIT;
    case 9: return RTF_JAUNEDIVUVA;
    case 10: return RTF_G;
    case 11: return RTF_FUSHIA;
    case 12: return RTF_OR;
    case 13: return RTF_CADRE;
    default: return RTF_NOIR;
  }
}

std::string CouleurGrapheAncienne(int n, bool talmo) {
  // Series outside 1 to 12 do not wrap around: 12 reads index 11, while 0 and 13 both take the
  // first colour.
  const int i = n >= 1 && n <= 12 ? n - 1 : 0;
  return talmo ? kPaletteTalmo[i] : kPaletteStyles[i];
}

// The current family wins over the edition, so talmo matters only when actuelles is false. Null
// covers both an unknown style and one listed without a template in that column: TMG0 has one in
// the current family only.
const char* ModeleStyleLigne(const std::string& style, bool actuelles, bool talmo) {
  for (const ModeleLigne& m : kModeles)
    if (style == m.style) return actuelles ? m.actuel : talmo ? m.ancienTalmo : m.ancien;
  return nullptr;
}

std::string AppliqueTheme(const std::string& modele, const std::string& theme) {
  std::string s = modele;
  // Positions count from 1, and 0 means not found. Only the first mark is replaced. In
  // "(L)(B)(RB1)(1B)({theme})" the mark is at 17: its 7 characters go, and the theme name is
  // inserted at the same place.
  const int p = FindPos("{theme}", s);
  if (p > 0) {
    DeleteAt(s, p, 7);
    InsertAt(theme, s, p);
  }
  return s;
}

std::vector<std::string> DecoupeArobases(const std::string& texte) {
  // Starting with one empty piece makes n signs give n + 1 pieces: an empty text gives one empty
  // piece, and "a@@b" gives "a", "" and "b".
  std::vector<std::string> morceaux(1);
  for (const char c : texte) {
    if (c == '@')
      morceaux.emplace_back();
    else
      morceaux.back() += c;
  }
  return morceaux;
}

namespace {

// The installation's pictures, decoded once for the run and decoded again
// only when their file changed.
struct ImageInstallee {
  PicturePtr image;
  FileVersion version;
};

}  // namespace

PicturePtr ChargeImageInstallation(const std::string& chemin) {
  if (chemin.empty()) return nullptr;
  const std::string natif = NativePath(chemin, InstallFolder());
  static std::mutex verrou;
  static std::map<std::string, ImageInstallee> images;
  FileVersion version;
  // The version is read before the picture is decoded. If the file changes in between, the picture
  // is stored under the older version and the next call loads it again; the reverse order could
  // keep an outdated picture. Without a version no change could be noticed, so the picture is
  // loaded without being cached.
  if (!FileVersionOf(natif, version)) return LoadPicture(natif);
  // Held through the decoding as well, so two threads asking for the same new picture decode it
  // once; requests for other versioned pictures wait meanwhile.
  std::lock_guard<std::mutex> garde(verrou);
  auto it = images.find(natif);
  if (it != images.end() && it->second.version == version) return it->second.image;
  PicturePtr image = LoadPicture(natif);
  // A failed load is not stored, so the next call tries again.
  if (!image) return image;
  // Bounds the cache by emptying it whole. This invalidates the iterator found above, which must
  // not be used past this point.
  if (images.size() >= 64) images.clear();
  images[natif] = {image, version};
  return image;
}

// The line takes the fill's colour, so no separate outline shows. The closing braces must balance
// the groups opened here, or the rest of the document would be read as part of the shape.
std::string FormeCarreRtf(int gauche, int haut, int droite, int bas, const std::string& couleur) {
  return "{\\shp{\\*\\shpinst\\shpleft" + std::to_string(gauche) + "\\shptop" +
         std::to_string(haut) + "\\shpright" + std::to_string(droite) + "\\shpbottom" +
         std::to_string(bas) +
         "\\shpfhdr0\\shpbxcolumn\\shpbypara\\shpwr3\\shpfblwtxt0\\shpz0"
         "{\\sp{\\sn shapeType}{\\sv 1}}{\\sp{\\sn fillColor}{\\sv " +
         couleur + "}}{\\sp{\\sn lineColor}{\\sv " + couleur +
         "}}{\\sp{\\sn fFilled}{\\sv 1}}}}";
}

// Neither filled nor outlined, and one level above FormeCarreRtf's shapes (shpz1 over shpz0), so a
// square placed behind stays visible around the text. The content goes in as raw RTF: control
// words work, and literal braces or backslashes must arrive already escaped. Since \pard\plain
// resets the formatting first, the content has to set its own font, size and alignment.
std::string ZoneTexteRtf(int gauche, int haut, int droite, int bas, const std::string& contenu) {
  return "{\\shp{\\*\\shpinst\\shpleft" + std::to_string(gauche) + "\\shptop" +
         std::to_string(haut) + "\\shpright" + std::to_string(droite) + "\\shpbottom" +
         std::to_string(bas) +
         "\\shpfhdr0\\shpbxcolumn\\shpbypara\\shpwr3\\shpfblwtxt0\\shpz1"
         "{\\sp{\\sn shapeType}{\\sv 202}}{\\sp{\\sn fFilled}{\\sv 0}}{\\sp{\\sn fLine}{\\sv 0}}"
         "{\\shptxt \\pard\\plain " +
         contenu + "\\par}}}";
}

}  // namespace velmora
