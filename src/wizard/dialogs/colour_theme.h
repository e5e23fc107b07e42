// The colour theme of the printed documents and its dialog "Changer le thème
// de couleur des impressions". In the current report layout the theme is four
// element colours ("Textes", "Sous-titres", "Lignes", "Cadres") and twelve
// chart colours; in the older one a single colour. The report engine keeps
// the theme in ThemeCourant (its ThemeImpression) and in the RTF colours:
// RTF_G (index 10, Textes), RTF_FUSHIA (11, Lignes), RTF_OR (12,
// Sous-titres), RTF_CADRE (13, Cadres) and the colour table TableCouleursRtf.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document/base/print_constants.h"

namespace velmora {

// The picker's custom colours file, in the current folder.
inline constexpr const char* kFichierCouleursPerso = "CouleursPersoImp.dat";

// Colour texts as the settings hold them: "$00BBGGRR" or a colour name
// ("clRed"); an unreadable text gives black.
std::string CouleurEnTexte(int32_t couleur);
int32_t TexteEnCouleur(const std::string& texte);
// ";\redRRR\greenGGG\blueBBB", three digits each; with the final ";" when asked.
std::string EntreeRtf(int32_t couleur, bool pointVirguleFinal);

struct PaletteEdition {
  std::array<const char*, 4> elements;
  std::array<const char*, 12> graphes;
};
const PaletteEdition& CouleursParDefaut(const std::string& codeEdition);

// Both do nothing in the older report layout.
void ChargeThemeCouleurs();
void AppliqueThemeCouleurs();

// The sixteen custom colours of the picker (unset: nullopt).
using CouleursPersonnalisees = std::array<std::optional<int32_t>, 16>;
// Missing file or values: unset colours.
CouleursPersonnalisees LitCouleursPerso();
// Writes "ColorA" to "ColorP", keeping the file's other lines. False when the
// file cannot be written.
bool EcritCouleursPerso(const CouleursPersonnalisees& couleurs);

// The platform's colour picker: starts on `couleur`, fully open, with the
// custom colours; false when cancelled. The front end installs it.
using SelecteurCouleur = std::function<bool(int32_t& couleur, CouleursPersonnalisees& perso)>;
void FixeSelecteurCouleur(SelecteurCouleur selecteur);

class TChxCouleur {
 public:
  static constexpr int kSansSelection = -1;

  // FormCreate: theme read from sys.qor, preview swatches set.
  TChxCouleur();

  // Click in the element list ("Textes" ... "Elément 12 graph"), or none.
  void Couleur(int index);
  // The six predefined swatches (their colours in Predefinies()).
  void ChoisitPredefinie(int32_t couleur);
  void Panel9Click();
  void Label2Click();
  // "Valider": theme written to sys.qor and applied; the dialog closes.
  void AOLButton1Click();
  // "Quitter": true when the dialog closes (nothing chosen, or "Oui" to the
  // question); the theme then goes back to what it was at the opening.
  bool AOLButton2Click();

  static const std::array<int32_t, 6>& Predefinies();
  static const std::array<const char*, 16>& Elements();

  // What the front end shows.
  std::string Label1;
  bool listeVisible = false;
  int selection = kSansSelection;
  int32_t Panel6 = 0;  // preview of the current colour
  int32_t Panel9 = 0;  // custom swatch
  std::array<int32_t, 6> swatches{};
  bool ChoixModifie = false;

 private:
  void AppliqueCouleurElement();
  void Composantes(int32_t c);
  std::string EntreeComposantes() const;
  std::array<int, 3> composantes_{};  // red, green, blue of the last colour chosen
  TThemeCouleur2015 themeOuverture_;
  std::array<std::string, 13> tableOuverture_;
  Rcouleur g_, fushia_, or_, cadre_;
};

}  // namespace velmora
