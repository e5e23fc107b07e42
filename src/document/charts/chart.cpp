#include "document/charts/chart.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "foundation/host/host_bridge.h"

namespace velmora {
namespace {

// Pixels per inch of the screen the sizes were written for; the fonts are
// corrected by 96 / dpi.
constexpr int kDpi = 96;

struct ErreurScript {};

constexpr uint32_t kPalette[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// The largest side of a picture, in pixels.
constexpr long long kTailleMaximale = 20000;

std::string SansBlancs(const std::string& t) {
  std::string s;
  for (char c : t)
    if (c != ' ' && c != '\xA0') s += c;
  return s;
}

// A real number: grouping blanks ignored, "," or "." as decimal separator.
double LitReel(const std::string& texte) {
  std::string s = SansBlancs(texte);
  std::replace(s.begin(), s.end(), ',', '.');
  if (s.empty()) throw ErreurScript{};
  char* fin = nullptr;
  errno = 0;
  const double v = std::strtod(s.c_str(), &fin);
  // Far beyond any amount; nearer the limits of a double the axis steps
  // overflow and never reach the top.
  if (errno != 0 || *fin != '\0' || !std::isfinite(v) || std::fabs(v) > 1e15)
    throw ErreurScript{};
  return v;
}

int LitEntier(const std::string& texte) {
  const std::string s = SansBlancs(texte);
  if (s.empty()) throw ErreurScript{};
  char* fin = nullptr;
  errno = 0;
  const long v = std::strtol(s.c_str(), &fin, 10);
  if (errno != 0 || *fin != '\0' || v < -1000000 || v > 1000000) throw ErreurScript{};
  return static_cast<int>(v);
}

uint32_t LitCouleur(const std::string& texte) {
  const std::string s = SansBlancs(texte);
  for (int i = 0; i < 16; ++i)
    if (s == std::to_string(i)) return kPalette[i];
  if (!s.empty() && s[0] == '$') {
    char* fin = nullptr;
    const unsigned long v = std::strtoul(s.c_str() + 1, &fin, 16);
    if (s.size() < 2 || *fin != '\0' || v > 0xFFFFFFFFul) throw ErreurScript{};
    return static_cast<uint32_t>(v) & 0xFFFFFF;
  }
  return static_cast<uint32_t>(LitEntier(s)) & 0xFFFFFF;
}

double Corrige(double points) { return std::round(points * 96.0 / kDpi); }

void Decoupe(const std::string& valeur, std::string& a, std::string& b, std::string& c) {
  const size_t p1 = valeur.find('+');
  a = valeur.substr(0, p1);
  b = c = "";
  if (p1 == std::string::npos) return;
  const size_t p2 = valeur.find('+', p1 + 1);
  b = valeur.substr(p1 + 1, p2 == std::string::npos ? std::string::npos : p2 - p1 - 1);
  if (p2 != std::string::npos) c = valeur.substr(p2 + 1);
}

std::string Guillemets(const std::string& t) { return "\"" + t + "\""; }

}  // namespace

void Tgraphe::Reinitialise() {
  m_ = ChartModel{};
  m_.leftLabelSize = std::round(960.0 / kDpi);
  m_.bottomLabelSize = std::round(768.0 / kDpi);
  presetCamembert_ = false;
  elementCourant_.clear();
}

ChartSeries& Tgraphe::Serie(int n) {
  if (n < 1 || n > 10 || !m_.series[n - 1].exists) throw ErreurScript{};
  return m_.series[n - 1];
}

void Tgraphe::Avertit(const std::string& texte) {
  message_ = texte;
  EnvoieCommandeWD("ERREUR," + TexteSurPourCommande(texte));
}

PicturePtr Tgraphe::GenereGraphe(const std::vector<std::string>& script) {
  Reinitialise();
  message_.clear();
  try {
    for (const std::string& ligne : script) {
      const size_t egal = ligne.find('=');
      if (egal == std::string::npos) continue;
      Execute(ligne.substr(0, egal), ligne.substr(egal + 1));
    }
    // A script that never said which chart to draw has nothing to draw.
    if (m_.kind == 0) throw ErreurScript{};
  } catch (const ErreurScript&) {
    Avertit("Problème de lecture du fichier de données\r             RURERE\r\r" +
            elementCourant_);
    return nullptr;
  }
  if (presetCamembert_) {
    m_.explode = true;
    m_.elevation = 320;
  }
  return DessineGraphe(m_);
}

void Tgraphe::Execute(const std::string& cle, const std::string& valeur) {
  if (cle == "#PARAMETRES") {
    const size_t egal = valeur.find('=');
    const std::string nom = valeur.substr(0, egal);
    const std::string v = egal == std::string::npos ? "" : valeur.substr(egal + 1);
    elementCourant_ = "> Fct PARAMETRES : " + Guillemets(nom) + " : " + Guillemets(v);
    presetCamembert_ = false;
    Parametre(nom, v);
    return;
  }
  if (cle == "#POLICES") {
    const size_t egal = valeur.find('=');
    const std::string nom = valeur.substr(0, egal);
    const std::string v = egal == std::string::npos ? "" : valeur.substr(egal + 1);
    std::string a, b, c;
    Decoupe(v, a, b, c);
    elementCourant_ = "> Fct POLICES : " + Guillemets(nom) + " : " + Guillemets(a) + " : " +
                      Guillemets(b);
    Polices(nom, v);
    return;
  }
  if (cle == "#ETIQUETTES" || cle == "#ETIQUEWIXU") {
    Etiquette(valeur);
    return;
  }
  if (cle == "#AJOUTEC") {
    AjouteC(valeur);
    return;
  }
  if (cle != "#SERIES" && cle != "#VALEURS" && cle != "#COULEURS" && cle != "#SYMBOLE" &&
      cle != "#LEGENDES")
    return;  // INIT, FIN and the keys with no effect
  // "#<n> <text>"
  const size_t blanc = valeur.find(' ');
  const std::string numero =
      valeur.size() > 1 ? valeur.substr(1, blanc == std::string::npos ? std::string::npos
                                                                        : blanc - 1)
                        : "";
  const std::string texte = blanc == std::string::npos ? "" : valeur.substr(blanc + 1);
  if (cle == "#VALEURS")
    elementCourant_ = "> Fct VALEUR : " + Guillemets(numero) + " : " + Guillemets(texte);
  else if (cle == "#COULEURS")
    elementCourant_ = "> Fct COULEUR : " + Guillemets(numero) + " : " + Guillemets(texte);
  else if (cle == "#SYMBOLE")
    elementCourant_ = "> Fct SYMBOLE : " + Guillemets(numero) + " : " + Guillemets(texte);
  if (valeur.empty() || valeur[0] != '#') throw ErreurScript{};
  const int n = LitEntier(numero);

  if (cle == "#SERIES") {
    if (n >= 1 && n <= 10 && m_.series[n - 1].exists) m_.series[n - 1].title = texte;
  } else if (cle == "#VALEURS") {
    Serie(n);
    Valeur(valeur);
  } else if (cle == "#COULEURS") {
    ChartSeries& s = Serie(n);
    const uint32_t couleur = LitCouleur(texte);
    if (m_.pieMode) {
      ChartSeries& un = Serie(1);
      if (!un.points.empty()) un.points.back().colour = couleur;
    } else {
      s.colour = couleur;
      for (ChartPoint& p : s.points) p.colour = couleur;
    }
  } else if (cle == "#SYMBOLE") {
    Serie(n).symbol = std::clamp(LitEntier(texte), 1, 9);
  } else if (cle == "#LEGENDES") {
    ChartSeries& un = Serie(1);
    if (n >= 0 && n < static_cast<int>(un.points.size())) un.points[n].label = texte;
  }
}

void Tgraphe::Valeur(const std::string& valeur) {
  const size_t blanc = valeur.find(' ');
  const int n = LitEntier(valeur.substr(1, blanc == std::string::npos ? std::string::npos
                                                                       : blanc - 1));
  std::string texte = blanc == std::string::npos ? "" : valeur.substr(blanc + 1);
  ChartSeries& s = Serie(n);
  double v = 0;
  if (SansBlancs(texte).empty()) {
    v = 0;
  } else {
    v = LitReel(texte);  // "1 250" is 1250: the blanks only group digits
    // A pie has no room for a negative slice: it counts as 0.
    if (m_.pieMode && v < 0) v = 0;
  }
  s.active = true;
  s.points.push_back({v, "", s.colour});
  const int compte = static_cast<int>(s.points.size());
  m_.largestCount = std::max(m_.largestCount, compte);
  if (!m_.pendingLabels.empty()) {
    ChartSeries& un = m_.series[0];
    if (compte <= static_cast<int>(m_.pendingLabels.size()) && un.exists &&
        compte - 1 < static_cast<int>(un.points.size()))
      un.points[compte - 1].label = m_.pendingLabels[compte - 1];
  }
  if (m_.labelsPlaced > 4 || valeur.size() > 9) m_.bottomAngle = 345;
}

void Tgraphe::Etiquette(const std::string& texte) {
  if (m_.labelsPlaced < m_.largestCount) {
    ChartSeries& un = m_.series[0];
    if (un.exists && m_.labelsPlaced < static_cast<int>(un.points.size())) {
      un.points[m_.labelsPlaced].label = texte;
    } else {
      Avertit("Echec sur la tentative d'insertion d'étiquette n° : " +
              std::to_string(m_.labelsPlaced));
    }
    ++m_.labelsPlaced;
    m_.axisXVisible = m_.axisYVisible = true;
    if (m_.labelsPlaced > 4 || texte.size() > 9) m_.bottomAngle = 345;
  } else if (m_.pendingLabels.size() < 10) {
    m_.pendingLabels.push_back(texte);
  }
  // Beyond ten pending labels the store is full: the label is dropped.
}

void Tgraphe::AjouteC(const std::string& valeur) {
  std::string v, libelle, couleur;
  const size_t p1 = valeur.find('+');
  v = valeur.substr(0, p1);
  if (p1 != std::string::npos) {
    const size_t p2 = valeur.find('+', p1 + 1);
    libelle = valeur.substr(p1 + 1, p2 == std::string::npos ? std::string::npos : p2 - p1 - 1);
    if (p2 != std::string::npos) couleur = valeur.substr(p2 + 1);
  }
  elementCourant_ = "> Fct AJOUTEC : " + Guillemets(v) + " : " + Guillemets(libelle) + " : " +
                    Guillemets(couleur);
  ChartSeries& un = Serie(1);
  if (!un.active) {
    un.active = true;
    un.marksPercent = true;
    m_.legendVisible = true;
  }
  double x = LitReel(v);
  if (m_.pieMode && x < 0) x = 0;
  un.points.push_back({x, libelle, couleur.empty() ? un.colour : LitCouleur(couleur)});
  m_.largestCount = std::max(m_.largestCount, static_cast<int>(un.points.size()));
}

void Tgraphe::Parametre(const std::string& nom, const std::string& valeur) {
  std::string a, b, c;
  Decoupe(valeur, a, b, c);
  if (nom == "NOMGRAPHE") {
    m_.name = a;
  } else if (nom == "EXTENSIONGRAPHE") {
    m_.extension = a;
  } else if (nom == "COULEURFOND") {
    m_.background = LitCouleur(a);
  } else if (nom == "COULEURMUR") {
    m_.backWall = m_.leftWall = LitCouleur(a);
  } else if (nom == "PROFONDEUR") {
    m_.depth = LitEntier(a);
  } else if (nom == "DEGRADE") {
    m_.barGradient = SansBlancs(a) != "0";
  } else if (nom == "STYLEGRAPHE") {
    switch (LitEntier(a)) {
      case 0:
        m_.stacked = false;
        m_.barWidth = 90;
        m_.barGradient = true;
        break;
      case 1:
        m_.stacked = true;
        m_.barWidth = 90;
        m_.barGradient = true;
        break;
      case 2:
        m_.dash = 1;
        break;
      case 3:
        m_.dash = 2;
        break;
      case 4:
        m_.dash = 3;
        break;
      case 5:
        m_.view3d = true;
        m_.depth = 10;
        m_.dash = 3;
        break;
      default:
        break;
    }
  } else if (nom == "BORDUREY" || nom == "BORDUREX") {
    (nom == "BORDUREY" ? m_.gridY : m_.gridX) = true;
    m_.gridWidth = std::max(1, LitEntier(a));
  } else if (nom == "AXEVISIBLEX") {
    m_.axisXVisible = SansBlancs(a) == "0";
  } else if (nom == "AXEVISIBLEY") {
    m_.axisYVisible = SansBlancs(a) == "0";
  } else if (nom == "HAUTEURY") {
    m_.leftMaxFixed = true;
    m_.leftMax = LitReel(a);
  } else if (nom == "LARGEURX") {
    LitEntier(a);  // bars and lines place their points by index
  } else if (nom == "COLONNEGRILLE" || nom == "COLONNEGRADUATIONS") {
    m_.axisXVisible = m_.axisYVisible = SansBlancs(a) == "0";
  } else if (nom == "NOMBRELIGNEGRAPHE") {
    m_.leftMaxFixed = true;
    m_.leftMin = 0;
    m_.leftMax = LitEntier(a);
  } else if (nom == "LEGENDE") {
    m_.legendVisible = LitEntier(a) != 0;
  } else if (nom == "LEGENDEPOSITION") {
    m_.legendVisible = true;
    const int p = LitEntier(a);
    m_.legendPosition = (p >= 1 && p <= 3) ? p : 0;
  } else if (nom == "DIMENSION") {
    switch (LitEntier(a)) {
      case 0:
        m_.width = 600, m_.height = 500;
        break;
      case 1:
        m_.width = 400, m_.height = 500;
        break;
      case 2:
      case 3:
        m_.width = 662, m_.height = 330;
        break;
      case 4:
        m_.width = 750, m_.height = 500;
        break;
      default:
        m_.width = 550, m_.height = 500;
    }
  } else if (nom == "DIMENSIONXY") {
    const long long k = LitEntier(c);
    const long long largeur = LitEntier(a) * k, hauteur = LitEntier(b) * k;
    if (largeur < 1 || hauteur < 1 || largeur > kTailleMaximale || hauteur > kTailleMaximale)
      throw ErreurScript{};
    m_.width = static_cast<int>(largeur);
    m_.height = static_cast<int>(hauteur);
  } else if (nom == "DIMENSIONX") {
    m_.width = LitEntier(a);
  } else if (nom == "DIMENSIONY") {
    m_.height = LitEntier(a);
  } else if (nom == "TYPEGRAPHE") {
    const int type = LitEntier(a);
    if (type != 2 && type != 3 && type != 5) return;
    m_.kind = type;
    for (ChartSeries& s : m_.series) s = ChartSeries{};
    for (size_t i = 0; i < m_.series.size(); ++i) {
      m_.series[i].exists = true;
      m_.series[i].colour = kPalette[(i + 9) % 16];
    }
    if (type == 5) {
      m_.pieMode = true;
      m_.legendVisible = false;
      m_.marksSize = std::round(1344.0 / kDpi);
      m_.series[0].marksVisible = true;
      m_.series[0].marksPercent = true;
    }
  } else if (nom == "TITREFENETRE") {
    m_.title = a;
  } else if (nom == "CONTOURGRAPHE") {
    m_.background = 0xFFFFFF;
  } else if (nom == "STYLEOBRUNE") {
    const int p = LitEntier(a);
    if (p == 1) {
      m_.backWall = 0xFFFFFF;
      m_.leftWall = 0xC8EDF7;  // (247, 237, 200)
      m_.depth = 35;
      m_.legendPercent = true;
      m_.legendVisible = true;
      m_.legendPosition = 3;
      m_.elevation = 315;
      m_.background = 0xFFFFFF;
      m_.axisXVisible = m_.axisYVisible = true;
      m_.cylinder = true;
      m_.barWidth = 65;
      for (ChartSeries& s : m_.series) s.marksVisible = false;
    } else if (p == 2 || p == 3) {
      m_.leftWall = 0xC8EDF7;
      m_.axisXVisible = m_.axisYVisible = false;
      m_.depth = 30;
      m_.legendPercent = true;
      m_.elevation = 344;
      m_.background = 0xFFFFFF;
      m_.series[0].marksVisible = p == 3;
      m_.series[0].marksLabel = p == 3;
      presetCamembert_ = true;
    }
  }
  // IMPRIMESANSVOIR, NOMBRECOLONNESGRAPHE, TYPEEXCENTRAGE and unknown names:
  // no effect on the picture.
}

void Tgraphe::Polices(const std::string& nom, const std::string& valeur) {
  std::string a, b, c;
  Decoupe(valeur, a, b, c);
  if (nom == "FAMILLETEXTES") {
    const int style = LitEntier(a);
    m_.titleStyle = m_.bottomLabelStyle = m_.leftLabelStyle =
        (style >= 0 && style <= 4) ? style : 0;
    const int face = b.empty() ? 0 : LitEntier(b);
    m_.titleFace = face == 1   ? "Courier"
                   : face == 2 ? "Times New Roman"
                   : face == 4 ? "Arial Black"
                   : face == 5 ? "Microsoft Sans Serif"
                               : "Arial";
  } else if (nom == "TAILLETEXTES") {
    const double t = Corrige(LitEntier(a) / 10);
    m_.titleSize = m_.legendSize = m_.bottomLabelSize = m_.leftLabelSize = m_.marksSize = t;
  } else if (nom == "TAILLEXY") {
    m_.bottomLabelSize = Corrige(LitEntier(a));
    m_.leftLabelSize = Corrige(LitEntier(b));
    m_.legendSize = Corrige(LitEntier(a) + 1);
    m_.marksSize = Corrige(LitEntier(a));
  } else if (nom == "ANGLEXY") {
    m_.bottomAngle = LitEntier(a);
    m_.leftAngle = b.empty() ? 0 : LitEntier(b);
  } else if (nom == "FONT") {
    m_.textFace = valeur;
    m_.titleFace = valeur;
  } else if (nom == "STYLEXY") {
    const int x = LitEntier(a);
    const int y = b.empty() ? -1 : LitEntier(b);
    if (x >= 0 && x <= 4) m_.bottomLabelStyle = x;
    if (y >= 0 && y <= 4) m_.leftLabelStyle = y;
  }
}

uint32_t CouleurDeScript(const std::string& texte) {
  try {
    return LitCouleur(texte);
  } catch (const ErreurScript&) {
    return 0;
  }
}

}  // namespace velmora
