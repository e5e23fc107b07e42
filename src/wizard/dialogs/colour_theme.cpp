#include "wizard/dialogs/colour_theme.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "foundation/settings/edition.h"
#include "foundation/text/conversions.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "wizard/dialogs/message_boxes.h"
#include "wizard/wizard_settings.h"

namespace velmora {
namespace {

struct CouleurNommee {
  const char* nom;
  int32_t valeur;
};

// The platform's colour names, as colour texts may hold them.
const CouleurNommee kNoms[] = {
    {"clBlack", 0x000000},  {"clMaroon", 0x000080}, {"clGreen", 0x008000},
    {"clOlive", 0x008080},  {"clNavy", 0x800000},   {"clPurple", 0x800080},
    {"clTeal", 0x808000},   {"clGray", 0x808080},   {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},    {"clLime", 0x00FF00},   {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},   {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},  {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},  {"clMedGray", 0xA4A0A0},
};

const PaletteEdition kTalmo = {
    {"$00675D56", "$0056798A", "$005700B9", "$00675D56"},
    {"530996", "595249", "A2A299", "617586", "729CBA", "94BCD3", "BFD3E3", "4E181B", "822F45",
     "904128", "996311", "841B7D"}};
constexpr std::array<const char*, 12> kListeP = {"9DEFF2", "3BC8F3", "18A3F4", "116DF7",
                                                 "0000CF", "AE62B5", "780F66", "800F11",
                                                 "B77949", "DEC592", "6AC091", "538C00"};
const PaletteEdition kTamsel = {{"$00675D56", "$00476B00", "$000080FF", "$00476B00"}, kListeP};
const PaletteEdition kDuql = {{"$00444444", "$00823C00", "$00E6B152", "$00823C00"}, kListeP};
const PaletteEdition kAutre = {{"$00675D56", "$00950253", "$000080FF", "$00950253"}, kListeP};

std::string Edition(const std::string& code) { return SupprimeBlancs(code, 3); }

int Rouge(int32_t c) { return c & 0xFF; }
int Vert(int32_t c) { return (c >> 8) & 0xFF; }
int Bleu(int32_t c) { return (c >> 16) & 0xFF; }

std::string TroisChiffres(int v) { return FormateEntier(v, 3); }

std::string EntreeDe(int r, int g, int b, bool final) {
  return ";\\red" + TroisChiffres(r) + "\\green" + TroisChiffres(g) + "\\blue" + TroisChiffres(b) +
         (final ? ";" : "");
}

Rcouleur Indexee(int32_t couleur, const char* index) {
  return Rcouleur{couleur, index, EntreeRtf(couleur, false)};
}

SelecteurCouleur& Selecteur() {
  static SelecteurCouleur s;
  return s;
}

std::string CheminCouleursPerso() { return NativePath(kFichierCouleursPerso); }

}  // namespace

std::string CouleurEnTexte(int32_t couleur) {
  for (const auto& n : kNoms)
    if (n.valeur == couleur) return n.nom;
  char t[16];
  std::snprintf(t, sizeof t, "$%08X", static_cast<unsigned>(couleur));
  return t;
}

int32_t TexteEnCouleur(const std::string& texte) {
  const std::string t = SupprimeBlancs(texte, 3);
  for (const auto& n : kNoms)
    if (MetEnMajuscules(t) == MetEnMajuscules(n.nom)) return n.valeur;
  if (t.size() < 2 || t[0] != '$') return 0;
  char* fin = nullptr;
  const unsigned long v = std::strtoul(t.c_str() + 1, &fin, 16);
  if (fin == nullptr || *fin != '\0') return 0;
  return static_cast<int32_t>(v & 0xFFFFFFFFul);
}

std::string EntreeRtf(int32_t couleur, bool pointVirguleFinal) {
  return EntreeDe(Rouge(couleur), Vert(couleur), Bleu(couleur), pointVirguleFinal);
}

const PaletteEdition& CouleursParDefaut(const std::string& codeEdition) {
  const std::string e = Edition(codeEdition);
  if (e == "TALMO") return kTalmo;
  if (e == "TAMSEL") return kTamsel;
  if (e == "DUQL") return kDuql;
  return kAutre;
}

void ChargeThemeCouleurs() {
  if (!ImpressionsActuelles) return;
  const PaletteEdition& p = CouleursParDefaut(CodeEdition);
  for (int n = 1; n <= 4; ++n)
    ThemeCourant.Couleurs[static_cast<size_t>(n - 1)].Couleur.Couleur = TexteEnCouleur(
        LitSysQor("Impression", "CouleurPerso" + std::to_string(n), p.elements[static_cast<size_t>(n - 1)]));
  for (int n = 1; n <= 12; ++n)
    ThemeCourant.Textes[static_cast<size_t>(n - 1)] =
        LitSysQor("Impression", "CouleurPersoGraph" + std::to_string(n), p.graphes[static_cast<size_t>(n - 1)]);
}

void AppliqueThemeCouleurs() {
  if (!ImpressionsActuelles) return;
  const auto& e = ThemeCourant.Couleurs;
  ThemeCourant.Couleur = Rcouleur{e[2].Couleur.Couleur, "9", EntreeRtf(e[2].Couleur.Couleur, false)};
  ThemeCourant.Nom = "RTF_COULEUR";
  RTF_G = Indexee(e[0].Couleur.Couleur, "10");
  RTF_OR = Indexee(e[1].Couleur.Couleur, "12");
  RTF_CADRE = Indexee(e[3].Couleur.Couleur, "13");
  RTF_FUSHIA = Indexee(e[2].Couleur.Couleur, "11");
  TableCouleursRtf[9] = RTF_G.EntreeRtf;
  TableCouleursRtf[11] = RTF_OR.EntreeRtf;
  TableCouleursRtf[12] = RTF_CADRE.EntreeRtf;
  TableCouleursRtf[10] = RTF_FUSHIA.EntreeRtf;
  TableCouleursRtf[8] = RTF_FUSHIA.EntreeRtf;
}

CouleursPersonnalisees LitCouleursPerso() {
  CouleursPersonnalisees c;
  std::ifstream in(CheminCouleursPerso(), std::ios::binary);
  if (!in) return c;
  std::string ligne;
  while (std::getline(in, ligne)) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    const size_t egal = ligne.find('=');
    if (egal == std::string::npos) continue;
    const std::string nom = ligne.substr(0, egal);
    const std::string valeur = ligne.substr(egal + 1);
    if (nom.size() != 6 || MetEnMajuscules(nom.substr(0, 5)) != "COLOR") continue;
    const int i = MetEnMajuscules(nom.substr(5))[0] - 'A';
    if (i < 0 || i >= 16 || valeur.empty() || MetEnMajuscules(valeur) == "FFFFFFFF") continue;
    char* fin = nullptr;
    const unsigned long v = std::strtoul(valeur.c_str(), &fin, 16);
    if (fin != nullptr && *fin == '\0') c[static_cast<size_t>(i)] = static_cast<int32_t>(v);
  }
  return c;
}

bool EcritCouleursPerso(const CouleursPersonnalisees& couleurs) {
  const std::string chemin = CheminCouleursPerso();
  // Other lines of the file are kept, after the sixteen colours.
  std::vector<std::string> autres;
  {
    std::ifstream in(chemin, std::ios::binary);
    std::string ligne;
    while (in && std::getline(in, ligne)) {
      if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
      const std::string nom = MetEnMajuscules(ligne.substr(0, ligne.find('=')));
      const bool couleur = nom.size() == 6 && nom.compare(0, 5, "COLOR") == 0 && nom[5] >= 'A' &&
                           nom[5] <= 'P';
      if (!couleur && !ligne.empty()) autres.push_back(ligne);
    }
  }
  std::string texte;
  for (size_t i = 0; i < couleurs.size(); ++i) {
    char v[16];
    if (couleurs[i])
      std::snprintf(v, sizeof v, "%06X", static_cast<unsigned>(*couleurs[i]));
    else
      std::snprintf(v, sizeof v, "FFFFFFFF");
    texte += std::string("Color") + static_cast<char>('A' + i) + "=" + v + "\r\n";
  }
  for (const auto& l : autres) texte += l + "\r\n";
  return WriteFileDurably(chemin, texte);
}

void FixeSelecteurCouleur(SelecteurCouleur selecteur) { Selecteur() = std::move(selecteur); }

// ---- The dialog ------------------------------------------------------------------

const std::array<int32_t, 6>& TChxCouleur::Predefinies() {
  static const std::array<int32_t, 6> p = {0x000080FF, 0x00349D31, 0x00B8927C,
                                           0x001717FF, 0x002BD5FF, 0x005A00B5};
  return p;
}

const std::array<const char*, 16>& TChxCouleur::Elements() {
  static const std::array<const char*, 16> e = {
      "Textes",           "Sous-titres",      "Lignes",           "Cadres",
      "Elément 1 graph",  "Elément 2 graph",  "Elément 3 graph",  "Elément 4 graph",
      "Elément 5 graph",  "Elément 6 graph",  "Elément 7  graph", "Elément 8 graph",
      "Elément 9 graph",  "Elément 10 graph", "Elément 11 graph", "Elément 12 graph"};
  return e;
}

TChxCouleur::TChxCouleur() : swatches(Predefinies()) {
  Label1 = "Actuellement le thème de couleur des impressions est :";
  if (ImpressionsActuelles) {
    Label1 = "Actuellement la couleur de l'élément est :";
    listeVisible = true;
  }
  const int32_t valeur = TexteEnCouleur(LitSysQor("Impression", "CouleurVal", "$000066FF"));
  const int32_t perso = TexteEnCouleur(LitSysQor("Impression", "CouleurPerso", "$00000000"));
  Composantes(valeur);
  ThemeCourant.Nom = "RTF_COULEUR";
  ThemeCourant.Valeur = perso;
  ThemeCourant.Couleur = Rcouleur{valeur, "9", EntreeComposantes()};
  TableCouleursRtf[8] = ThemeCourant.Couleur.EntreeRtf;
  Panel9 = perso;
  Panel6 = valeur;
  ChargeThemeCouleurs();
  if (ImpressionsActuelles) {
    const PaletteEdition& p = CouleursParDefaut(CodeEdition);
    for (size_t i = 0; i < 3; ++i) swatches[i] = TexteEnCouleur(p.elements[i]);
    selection = 1;
    Couleur(1);
  }
  themeOuverture_ = ThemeCourant;
  tableOuverture_ = TableCouleursRtf;
  g_ = RTF_G;
  fushia_ = RTF_FUSHIA;
  or_ = RTF_OR;
  cadre_ = RTF_CADRE;
}

void TChxCouleur::Composantes(int32_t c) { composantes_ = {Rouge(c), Vert(c), Bleu(c)}; }

std::string TChxCouleur::EntreeComposantes() const {
  return EntreeDe(composantes_[0], composantes_[1], composantes_[2], true);
}

void TChxCouleur::Couleur(int index) {
  selection = index;
  if (index >= 4 && index < 16) {
    const int32_t c = TexteEnCouleur("$00" + ThemeCourant.Textes[static_cast<size_t>(index - 4)]);
    Panel6 = Panel9 = c;
    return;
  }
  if (index >= 0 && index < 4) {
    const TThemeCouleur& e = ThemeCourant.Couleurs[static_cast<size_t>(index)];
    ThemeCourant.Couleur = e.Couleur;
    ThemeCourant.Nom = e.Nom;
    ThemeCourant.Valeur = e.Valeur;
  }
  Panel6 = Panel9 = ThemeCourant.Couleur.Couleur;
}

void TChxCouleur::ChoisitPredefinie(int32_t c) {
  Composantes(c);
  Panel6 = c;
  if (ImpressionsActuelles) Panel9 = c;
  ThemeCourant.Couleur.Couleur = c;
  ThemeCourant.Couleur.EntreeRtf = EntreeComposantes();
  ChoixModifie = true;
  AppliqueCouleurElement();
}

void TChxCouleur::Panel9Click() {
  const int32_t c = Panel9;
  Composantes(c);
  Panel6 = c;
  // In the older layout too the custom colour becomes the theme colour:
  // what the preview shows is what prints.
  if (!ImpressionsActuelles || selection < 4) {
    ThemeCourant.Couleur = Rcouleur{c, "9", EntreeComposantes()};
    ThemeCourant.Nom = "RTF_COULEUR";
  }
  ChoixModifie = true;
  AppliqueCouleurElement();
}

void TChxCouleur::Label2Click() {
  int32_t c = Panel9;
  CouleursPersonnalisees perso = LitCouleursPerso();
  if (!Selecteur() || !Selecteur()(c, perso)) return;
  if (!EcritCouleursPerso(perso))
    MessageAssistant(GenreMessage::Erreur,
                     "Les couleurs personnalisées n'ont pas pu être enregistrées.");
  Panel9 = c;
  Panel6 = c;
  if (!ImpressionsActuelles || selection < 4) {
    Composantes(c);
    ThemeCourant.Couleur = Rcouleur{c, "9", EntreeComposantes()};
    ThemeCourant.Nom = "RTF_COULEUR";
    ThemeCourant.Valeur = c;
  }
  ChoixModifie = true;
  AppliqueCouleurElement();
}

void TChxCouleur::AppliqueCouleurElement() {
  if (!ImpressionsActuelles) return;
  if (selection < 0 || selection >= 16) {
    MessageAssistant(GenreMessage::Information,
                     "Veuillez sélectionner l'élément à modifier, avant de choisir sa couleur.");
    return;
  }
  if (selection < 4) {
    TThemeCouleur& e = ThemeCourant.Couleurs[static_cast<size_t>(selection)];
    e.Nom = ThemeCourant.Nom;
    e.Valeur = ThemeCourant.Valeur;
    e.Couleur = ThemeCourant.Couleur;
    e.Couleur.NumeroRtf = std::to_string(selection + 20);
    return;
  }
  char t[8];
  std::snprintf(t, sizeof t, "%02X%02X%02X", Bleu(Panel6), Vert(Panel6), Rouge(Panel6));
  ThemeCourant.Textes[static_cast<size_t>(selection - 4)] = t;
}

void TChxCouleur::AOLButton1Click() {
  TableCouleursRtf[8] = ThemeCourant.Couleur.EntreeRtf;
  const std::string& index = ThemeCourant.Couleur.NumeroRtf;
  EcritSysQor("Impression", "Modifie", "OUI");
  EcritSysQor("Impression", "Couleur", index.empty() ? " " : index.substr(0, 1));
  EcritSysQor("Impression", "CouleurVal", CouleurEnTexte(ThemeCourant.Couleur.Couleur));
  EcritSysQor("Impression", "CouleurPerso", CouleurEnTexte(ThemeCourant.Valeur));
  if (ImpressionsActuelles) {
    for (int n = 1; n <= 4; ++n)
      EcritSysQor("Impression", "CouleurPerso" + std::to_string(n),
                  CouleurEnTexte(ThemeCourant.Couleurs[static_cast<size_t>(n - 1)].Couleur.Couleur));
    for (int n = 1; n <= 12; ++n)
      EcritSysQor("Impression", "CouleurPersoGraph" + std::to_string(n),
                  ThemeCourant.Textes[static_cast<size_t>(n - 1)]);
    AppliqueThemeCouleurs();
  }
}

bool TChxCouleur::AOLButton2Click() {
  if (ChoixModifie &&
      !QuestionAssistant("Etes vous sûr de ne pas vouloir effectuer de changement ?"))
    return false;
  ThemeCourant = themeOuverture_;
  TableCouleursRtf = tableOuverture_;
  RTF_G = g_;
  RTF_FUSHIA = fushia_;
  RTF_OR = or_;
  RTF_CADRE = cadre_;
  return true;
}

}  // namespace velmora
