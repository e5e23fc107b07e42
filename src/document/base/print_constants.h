// Colours, fonts and shared values of the report engine. Every colour exists
// twice: a screen colour for the report canvas and an RTF colour number for
// the RTF writer; the two are not derived from each other.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/canvas/tied_blank.h"

namespace velmora {

// Windows colour value 0x00BBGGRR.
constexpr int32_t CouleurRvb(int r, int g, int b) {
  return static_cast<int32_t>(r | (g << 8) | (b << 16));
}

struct Rcouleur {
  int32_t Couleur = 0;
  std::string NumeroRtf;  // "1" to "13": number in the RTF colour table
  std::string EntreeRtf;  // ";\red..\green..\blue.."
};

struct Rpolice {
  std::string Nom;
  std::string CodeRtf;  // "\f1" ...
  std::string EntreeRtf;  // font-table entry
};

struct TThemeCouleur {
  std::string Nom;
  int32_t Valeur = 0;
  Rcouleur Couleur;
};

struct TThemeCouleur2015 {
  std::string Nom;
  int32_t Valeur = 0;
  Rcouleur Couleur;
  std::array<TThemeCouleur, 20> Couleurs;
  std::array<std::string, 12> Textes;
};

extern const Rcouleur RTF_NOIR;
extern const Rcouleur RTF_JAUNE;
extern const Rcouleur RTF_VERT;
extern const Rcouleur RTF_BLEU;
extern const Rcouleur RTF_ROSE;
extern const Rcouleur RTF_DIVUVA;
extern const Rcouleur RTF_BLANC;
extern const Rcouleur RTF_BLEUNUIT;
extern const Rcouleur RTF_JAUNEDIVUVA;
// The default colour of a theme (orange, RTF colour 9).
extern const Rcouleur RTF_COULEURDEFAUT;

// Theme-dependent: the colour-theme settings replace them at run time.
extern Rcouleur RTF_G;
extern Rcouleur RTF_FUSHIA;
extern Rcouleur RTF_OR;
extern Rcouleur RTF_CADRE;

// Entries 1 to 13 of the RTF colour table (index 0 is entry 1).
extern std::array<std::string, 13> TableCouleursRtf;

// The five report fonts, document font numbers 1 to 5 in this order.
extern const Rpolice POLICE_ARIAL;
extern const Rpolice POLICE_TIMES;
extern const Rpolice POLICE_ARIALNARROW;
extern const Rpolice POLICE_WINGDINGS;
extern const Rpolice POLICE_CALIBRI;

// Alternating fills of banded table rows, and the footer message line.
extern Rcouleur CouleurBande1;
extern Rcouleur CouleurBande2;
extern std::string MessagePied;

// The report family: true for the current one, false for the older one
// (the wizard's "Anciennes impressions").
extern bool ImpressionsActuelles;
// The colour theme of the reports chosen in the wizard.
extern TThemeCouleur2015 ThemeCourant;

// Page-numbering settings of the wizard's numbering dialog: type 0 (none)
// to 7, the dossier label, the chapter title and the running counter that the
// report footers print.
struct TReglageNumerotation {
  int Type = 0;
  std::string Libelle;
  std::string Titre;
  std::string Compteur;
};
extern TReglageNumerotation ReglageNumerotation;
// The adviser's details go on the cover page of a wealth study.
extern bool AvecCoordonneesConseiller;

// Sets the shared report values at start-up from the edition code ("USER").
void InitialiseValeursImpression(const std::string& codeEdition);
// Puts every theme-dependent value back to its initial value (tests).
void ReinitialiseConstantesImpression();

// The RTF form of a text from data: only the writer emits control words.
std::string EchappeTexteRtf(const std::string& texte);
// The same, appended to `out` (a string or any buffer with its append).
template <class Sortie>
void AjouteTexteRtf(Sortie& out, std::string_view texte) {
  constexpr char kChiffres[] = "0123456789abcdef";
  std::size_t i = 0;
  while (i < texte.size()) {
    // Plain characters go in runs: most texts have nothing to escape.
    std::size_t j = i;
    while (j < texte.size()) {
      const auto c = static_cast<unsigned char>(texte[j]);
      if (c < 0x20 || c >= 0x80 || c == '"' || c == '\'' || c == '{' || c == '}' || c == '\\')
        break;
      // A blank the reader's word processor must not break a line at.
      if (c == ' ' && TiedBlank(texte.substr(0, j), texte.substr(j + 1), false)) break;
      ++j;
    }
    out.append(texte.data() + i, j - i);
    if (j == texte.size()) break;
    const auto c = static_cast<unsigned char>(texte[j]);
    std::string_view mot;
    char octet[4] = {'\\', '\'', kChiffres[c >> 4], kChiffres[c & 0x0F]};
    switch (c) {
      case '"':
        mot = "\\'ab\\~";
        break;
      case '\'':
        mot = "\\rquote ";
        break;
      case '{':
        mot = "\\{";
        break;
      case '}':
        mot = "\\}";
        break;
      case '\\':
        mot = "\\\\";
        break;
      case '\t':
        mot = "\\tab ";
        break;
      case ' ':
        mot = "\\~";
        break;
      default:
        // Every byte above 127, so that the text survives any reader; a raw
        // control character (or NUL) is not text in RTF.
        mot = c >= 0x80 ? std::string_view(octet, 4) : " ";
    }
    out.append(mot.data(), mot.size());
    i = j + 1;
  }
}

}  // namespace velmora
