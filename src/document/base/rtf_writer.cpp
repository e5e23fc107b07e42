#include "document/base/rtf_writer.h"

#include <cmath>
#include <fstream>
#include <utility>

#include "platform/canvas/picture.h"

namespace velmora {
namespace {

// \rtf1 and \ansicpg1252 declare the version and the code page to readers;
// \deflang is the default language (French).
constexpr const char* kEntete =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036\\deflangfe1036\\deftab708";

const char* MotAlignement(int alignement) {
  switch (alignement) {
    case 1:
      return "\\ql";
    case 2:
      return "\\qr";
    case 3:
      return "\\qc";
    case 4:
      return "\\qj";
    default:
      return "";
  }
}

}  // namespace

int Twips(double mm) { return static_cast<int>(std::nearbyint(mm * 56.7)); }

Trtf_parseur::Trtf_parseur()
    : entete_(kEntete),
      tablePolices_("{\\fonttbl"),
      tableCouleurs_("{\\colortbl"),
      fin_("}"),
      couleur_(RTF_NOIR) {}

void Trtf_parseur::ReinitEntete() {
  entete_ = kEntete;
  CompleteTableCouleurs();
}

void Trtf_parseur::CompleteTableCouleurs() {
  for (const std::string& entree : TableCouleursRtf) tableCouleurs_ += entree;
  tableCouleurs_ += RTF_G.EntreeRtf;
  tableCouleurs_ += RTF_FUSHIA.EntreeRtf;
  tableCouleurs_ += RTF_OR.EntreeRtf;
}

std::vector<std::string> Trtf_parseur::Assemble() {
  const std::string papier = "\\paperw" + std::to_string(largeurPapier_) + "\\paperh" +
                             std::to_string(hauteurPapier_) + "\\margl" +
                             std::to_string(margeGauche_) + "\\margr" +
                             std::to_string(margeDroite_) + "\\margt" +
                             std::to_string(margeHaut_) + "\\margb" +
                             std::to_string(margeBas_);
  ReinitEntete();
  const std::string premiere = entete_ + tablePolices_ + "}" + tableCouleurs_ + ";}";
  std::vector<std::string> tout;
  tout.reserve(lignes_.size() + 3);
  tout.push_back(premiere);
  tout.push_back(papier);
  tout.insert(tout.end(), lignes_.begin(), lignes_.end());
  tout.push_back(fin_);
  return tout;
}

std::string Trtf_parseur::Document() {
  std::string out;
  for (const std::string& l : Assemble()) {
    out += l;
    out += "\r\n";
  }
  return out;
}

bool Trtf_parseur::Enregistre(const std::string& nomFichier) {
  // The body lines stay as they are, so that the writer can go on and be saved
  // again.
  const std::vector<std::string> corps = lignes_;
  const std::vector<std::string> tout = Assemble();
  lignes_ = tout;
  const bool ok = SauveFichier(nomFichier);
  lignes_ = corps;
  return ok;
}

bool Trtf_parseur::SauveFichier(const std::string& nomFichier) const {
  std::ofstream f(nomFichier, std::ios::binary | std::ios::trunc);
  if (!f) return false;
  for (const std::string& l : lignes_) {
    f << l << "\r\n";
  }
  f.close();
  return !f.fail();
}

void Trtf_parseur::FixeCouleur(const Rcouleur& couleur) {
  couleur_ = couleur;
  lignes_.push_back("\\cf" + couleur.NumeroRtf);
}

void Trtf_parseur::FixePolice(const Rpolice& police) {
  police_ = police;
  AjouteTablePolices(police);
  FixeParagraphe(alignement_);
}

void Trtf_parseur::AjouteTablePolices(const Rpolice& police) {
  // "{\f1\" so that \f1 is not found inside \f14.
  if (tablePolices_.find("{" + police.CodeRtf + "\\") == std::string::npos)
    tablePolices_ += police.EntreeRtf;
}

void Trtf_parseur::FixeTaille(int points) {
  taille_ = points;
  lignes_.push_back("\\fs" + std::to_string(2 * points));
}

std::string Trtf_parseur::MotsStyle(int bits) const {
  std::string s;
  if (bits & 1) s += "\\b";
  if (bits & 2) s += "\\i";
  if (bits & 4) s += "\\ul";
  if (bits & 8) s += "\\b0";
  if (bits & 16) s += "\\i0";
  if (bits & 32) s += "\\ulnone";
  return s;
}

void Trtf_parseur::FixeStyle(int bits) {
  lignes_.push_back(MotsStyle(bits));
  style_ = bits;
}

void Trtf_parseur::FixeParagraphe(int alignement) {
  if (taille_ == 0) taille_ = 12;
  // Every table cell writes this line: made in one buffer.
  std::string l;
  l.reserve(64);
  l += police_.CodeRtf;
  l += "\\fs";
  l += std::to_string(2 * taille_);
  l += MotAlignement(alignement);
  l += "\\cf";
  l += couleur_.NumeroRtf;
  l += MotsStyle(style_);
  l += "\\ri";
  l += std::to_string(Twips(retraitDroit_));
  l += "\\li";
  l += std::to_string(Twips(retraitGauche_));
  l += "\\fi";
  l += std::to_string(Twips(retraitPremiereLigne_));
  lignes_.push_back(std::move(l));
  alignement_ = alignement;
}

void Trtf_parseur::EcritTexte(const std::string& texte) {
  lignes_.push_back(EchappeTexteRtf(texte));
}

void Trtf_parseur::NouveauParagraphe() { lignes_.push_back("\\par"); }

void Trtf_parseur::Tabulation(double x, int type) {
  if (x == 0) {
    lignes_.push_back("");
    return;
  }
  lignes_.push_back(std::string(type == 2 ? "\\tqr" : "\\tql") + "\\tx" +
                    std::to_string(Twips(x)) + " " + "\\tab");
}

void Trtf_parseur::AjouteDrapeau(const std::string& texte) {
  lignes_.push_back("{/flag " + EchappeTexteRtf(texte) + " flag/}");
}

void Trtf_parseur::DebutLigne() {
  lignes_.push_back("\\trowd\\trql ");
  premiereCellule_ = true;
}

void Trtf_parseur::DefinitCellule(const Rcouleur& fond, const Rcouleur& trait,
                                  int ombrage, double largeur, int largeurBordure,
                                  int bordures) {
  fondCellule_ = fond;
  traitCellule_ = trait;
  ombrage_ = ombrage;
  largeurCellule_ = largeur;
  largeurBordure_ = largeurBordure;
  bordures_ = bordures;
  std::string l;
  l.reserve(160);
  if (premiereCellule_) {
    premiereCellule_ = false;
    bordDroit_ = 0;
    lignes_.push_back("\\tgraph85\\trleft-85 \\trpaddl45\\trpaddr90\\trpaddfl3\\trpaddfr3 ");
    l += "\\trql";
  }
  bordDroit_ += static_cast<float>(largeur * 56.7);
  l += "\\clvertalt ";
  if (bordures & 15) {
    std::string bordure = "\\brdrs\\brdrw";
    bordure += std::to_string(largeurBordure);
    bordure += "\\brdrcf";
    bordure += trait.NumeroRtf;
    for (const auto& [bit, mot] : {std::pair{1, "\\clbrdrt"}, std::pair{2, "\\clbrdrb"},
                                   std::pair{4, "\\clbrdrr"}, std::pair{8, "\\clbrdrl"}})
      if (bordures & bit) {
        l += mot;
        l += bordure;
      }
  }
  if (ombrage > 0) {
    l += "\\clcfpat";
    l += fond.NumeroRtf;
    l += "\\clshdng";
    l += std::to_string(10000 - ombrage * 100);
  } else if (ombrage == 0) {
    l += "\\clcbpat";
    l += fond.NumeroRtf;
  }
  l += "\\cellx";
  l += std::to_string(static_cast<long>(bordDroit_));
  lignes_.push_back(std::move(l));
}

void Trtf_parseur::DebutCellule() { lignes_.push_back("\\pard\\widctpar\\intbl"); }

void Trtf_parseur::FinLigne() { lignes_.push_back("\\widctpar\\intbl\\row\\pard"); }

void Trtf_parseur::NouvelleSection(int haut, int bas, int gauche, int droite, bool paysage) {
  largeurPapier_ = paysage ? 16840 : 11907;
  hauteurPapier_ = paysage ? 11907 : 16840;
  const int h = Twips(haut), b = Twips(bas), g = Twips(gauche), d = Twips(droite);
  FixeMargesDocument(h, b, d, g);
  formatSectionNu_ = "\\pgwsxn" + std::to_string(largeurPapier_) + "\\pghsxn" +
                     std::to_string(hauteurPapier_) + "\\marglsxn" + std::to_string(g) +
                     "\\margrsxn" + std::to_string(d) + "\\margtsxn" + std::to_string(h) +
                     "\\margbsxn" + std::to_string(b) + (paysage ? "\\lndscpsxn" : "");
  formatSection_ = formatSectionNu_ + "\\endnhere ";
  // The first section of the job needs no break before it.
  if (sectionOuverte_) lignes_.push_back("\\sect ");
  lignes_.push_back("\\sectd ");
  lignes_.push_back(formatSection_);
  sectionOuverte_ = true;
}

void Trtf_parseur::FixeMargesDocument(int haut, int bas, int droite, int gauche) {
  if (!margesNonFixees_) return;
  margesNonFixees_ = false;
  margeHaut_ = haut;
  margeBas_ = bas;
  margeDroite_ = droite;
  margeGauche_ = gauche;
}

void Trtf_parseur::DebutSectionColonnes() {
  lignes_.push_back("\\sect ");
  lignes_.push_back("\\sectd\\sbknone ");
}

void Trtf_parseur::DefinitColonnes(double largeurGauche, double largeurDroite,
                                   double espace) {
  const std::string g = std::to_string(Twips(espace));
  lignes_.push_back(formatSection_ + "\\cols2\\colsx" + g + "\\endnhere \\colno1\\colw" +
                    std::to_string(Twips(largeurGauche)) + "\\colsr" + g +
                    " \\colno2\\colw" + std::to_string(Twips(largeurDroite)) +
                    "\\endnhere ");
}

void Trtf_parseur::OuvreGroupe() { lignes_.push_back("{"); }

void Trtf_parseur::ColonneSuivante() {
  // A column break in a column that holds nothing yet is ignored by word
  // processors: an empty paragraph keeps the left column.
  if (!lignes_.empty() && lignes_.back() == "{") lignes_.push_back("\\par ");
  lignes_.push_back(" \\column ");
}

void Trtf_parseur::FinSectionColonnes() { lignes_.push_back("\\sect }"); }

void Trtf_parseur::RepriseSection() {
  lignes_.push_back("\\sectd" + formatSectionNu_ + "\\sbknone " + "\\endnhere ");
}

void Trtf_parseur::InsereImage(int xTwips, int largeurCentiemes, bool placementDecale,
                               int position, const std::shared_ptr<const Picture>& image,
                               int hauteurCentiemes) {
  if (!image) return;
  if (placementDecale) {
    lignes_.push_back("\\pard \\ql \\tx" + std::to_string(xTwips) + " " + "\\tab" + " ");
  } else {
    const std::string mot = position == 2 ? "\\qr" : position == 3 ? "\\qc" : "\\ql";
    lignes_.push_back("\\pard " + mot + " ");
  }
  // Vector pictures are rasterised at twice their size to stay sharp.
  const int facteur = image->IsVector() ? 2 : 1;
  const int w = static_cast<int>(std::lround(image->WidthPx())) * facteur;
  const int h = static_cast<int>(std::lround(image->HeightPx())) * facteur;
  const std::string png = image->PngBytes(w, h);
  if (png.empty()) return;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string groupe = "{\\pict\\pngblip\\picw" + std::to_string(w) + "\\pich" +
                       std::to_string(h) + "\\picwgoal" +
                       std::to_string(Twips(largeurCentiemes / 100.0)) + "\\pichgoal" +
                       std::to_string(Twips(hauteurCentiemes / 100.0)) + "\r\n";
  for (size_t i = 0; i < png.size(); ++i) {
    const auto c = static_cast<unsigned char>(png[i]);
    groupe += kHex[c >> 4];
    groupe += kHex[c & 0x0F];
    if (i % 64 == 63) groupe += "\r\n";
  }
  groupe += "}";
  lignes_.push_back(groupe);
}

}  // namespace velmora
