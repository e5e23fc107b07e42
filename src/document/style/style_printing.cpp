#include "document/style/style_printing.h"

#include <algorithm>
#include <cmath>

#include "document/style/editions.h"
#include "document/style/style_tables.h"
#include "foundation/settings/param_files.h"
#include "foundation/system/files.h"
#include "foundation/text/chapters.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "platform/canvas/tied_blank.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "platform/settings.h"

namespace velmora {
namespace {

bool Contient(const std::string& texte, const std::string& mot) {
  return FindPos(mot, texte) > 0;
}

// The two characters after "<mot>:" at its first occurrence, as an integer.
int NombreApres(const std::string& texte, const std::string& mot) {
  const int p = FindPos(mot, texte);
  return ConvertitEnEntier(CopyFrom(texte, p + static_cast<int>(mot.size()) + 1, 2));
}

std::string DeuxChiffres(const std::string& texte) {
  std::string t = SupprimeBlancs(texte, 3);
  if (t.size() < 2) t.insert(0, 2 - t.size(), '0');
  return t;
}

}  // namespace

Tsimpression::Tsimpression(Timp_rtf_document* document) : TTableau(document, 3) {
  const CanvasFont& f = document->Canevas->Font();
  StyleApplique = (f.bold ? 1 : 0) | (f.italic ? 2 : 0) | (f.underline ? 4 : 0);
  TailleAppliquee = static_cast<int>(std::lround(f.size));
  PoliceAppliquee = document->PoliceCourante;
  AlignementApplique = document->Rtf->AlignementCourant();
  XCreation = static_cast<int>(std::lround(document->Canevas->X()));
  YCreation = static_cast<int>(std::lround(document->Canevas->Y()));
  Edition = EstEditionTalmo() ? "TALMO" : "";
}

unsigned char Tsimpression::ChargePolices() {
  static const Rpolice* const kPolices[] = {&POLICE_ARIAL, &POLICE_TIMES, &POLICE_ARIALNARROW,
                                            &POLICE_WINGDINGS, &POLICE_CALIBRI};
  // The document keeps pointers to them: the list never moves once filled.
  polices_.clear();
  polices_.reserve(5);
  for (const Rpolice* r : kPolices) polices_.push_back(Tpolice{Document->CreePolice(r->Nom), *r});
  unsigned char reponse = 255;
  for (Tpolice& p : polices_) reponse = Document->AjoutePolice(&p);
  return reponse;
}

// ---- Styles ------------------------------------------------------------------------

void Tsimpression::AppliqueStyleEnLigne(const std::string& texte) {
  const std::string t = CopyFrom(MetEnMajuscules(texte), 2);
  int bits = StyleApplique;
  struct Mot {
    const char* mot;
    int bit, arret;
  };
  for (const Mot& m : {Mot{"GRAS", 1, 8}, Mot{"ITALIC", 2, 16}, Mot{"SOULIGNE", 4, 32}}) {
    const bool present = Contient(t, m.mot);
    if (present && !(StyleApplique & m.bit)) bits |= m.bit;
    if (!present && (StyleApplique & m.bit)) bits = (bits & ~m.bit) | m.arret;
  }
  int alignement = 1;
  if (Contient(t, "CENTRE")) alignement = 3;
  if (Contient(t, "GAUCHE")) alignement = 1;
  if (Contient(t, "DROITE")) alignement = 2;
  const int taille = Contient(t, "TAILLE") ? NombreApres(t, "TAILLE") : TailleAppliquee;
  const int police = Contient(t, "POLICE") ? NombreApres(t, "POLICE") : PoliceAppliquee;
  if (police == PoliceAppliquee) {
    if (bits != StyleApplique) Document->FixeStyle(bits);
    if (alignement != AlignementApplique) Document->FixeAlignement(alignement);
    if (taille != TailleAppliquee) Document->FixeTaille(taille);
  } else {
    Document->ChoisitPoliceNumero(police);
    Document->FixeStyle(bits);
    Document->FixeTaille(taille);
    Document->FixeAlignement(alignement);
  }
  // Lines follow the font, blank ones included.
  if (!Document->ModeTableau && Document->ModeTexte != 2) Document->Canevas->AdjustLineHeight();
  StyleApplique = bits & 7;
  AlignementApplique = alignement;
  TailleAppliquee = taille;
  PoliceAppliquee = police;
}

void Tsimpression::ComposeStyle(const std::string& nom, const std::string& extra) {
  const std::string haut = MetEnMajuscules(nom);
  if (CopyFrom(haut, 1, 3) == "S::") {
    AppliqueStyleEnLigne(nom);
    return;
  }
  StyleCourant = haut;
  const StyleNomme* style = TrouveStyleNomme(haut, ImpressionsActuelles, Edition == "TALMO");
  if (!style) return;
  AppliqueStyleEnLigne(std::string(style->texte) + (style->extra ? extra : std::string()));
  if (style->couleur != 0) Document->FixeCouleur(CouleurNumero(style->couleur));
}

void Tsimpression::AppliqueStyle(const std::string& nom) {
  const std::string haut = MetEnMajuscules(nom);
  if (CopyFrom(haut, 1, 3) == "S::") {
    ComposeStyle(StyleCourant, CopyFrom(nom, 4));
  } else if (haut == "ANNULE") {
    const std::string garde = StyleCourant;
    ComposeStyle("ANNULE", "");
    ComposeStyle(garde, "");
  } else {
    ComposeStyle(nom, "");
  }
}

// ---- Paragraphs ------------------------------------------------------------------

std::string Tsimpression::CoupeALargeur(const std::string& texte, double largeur) const {
  const ReportCanvas& c = *Document->Canevas;
  if (c.TextWidth(texte) <= largeur) return texte;
  size_t bas = 0, haut = texte.size();
  // The longest beginning that fits: widths grow with the length.
  while (bas < haut) {
    const size_t milieu = (bas + haut + 1) / 2;
    if (c.TextWidth(texte.substr(0, milieu)) <= largeur)
      bas = milieu;
    else
      haut = milieu - 1;
  }
  return texte.substr(0, bas);
}

void Tsimpression::ImprimeParagrapheGauche(const std::string& texte) {
  ReportCanvas& c = *Document->Canevas;
  c.AdjustLineHeight();
  auto prendDebut = [&](float& debut, double& largeur) {
    const double gauche = c.SectionLeft();
    debut = static_cast<float>(c.X() > gauche ? c.X() : gauche);
    if (debut > gauche) c.GotoXY(debut, c.Y());
    largeur = std::lround(c.SectionRight()) - std::lround(debut);
  };
  double largeur = 0;
  prendDebut(DebutParagraphe, largeur);
  std::string ligne;
  auto imprimeLigne = [&](const std::string& l) {
    c.PrintLeft(l, DebutParagraphe);
    c.NewLine();
    prendDebut(DebutParagraphe, largeur);
    Document->Rtf->EcritTexte(l);
  };
  // The rest of the paragraph is texte from pos on: each word is looked at
  // once, and the line measured once with it.
  const size_t fin = texte.size();
  size_t pos = 0;
  while (pos < fin && !(fin - pos == 1 && texte[pos] == ' ')) {
    // An amount's thousands and the unit after a figure go with it: the
    // line never ends inside "77 051" nor before "%".
    size_t blanc = texte.find(' ', pos);
    while (blanc != std::string::npos && TiedBlank(std::string_view(texte).substr(pos, blanc - pos),
                                                   std::string_view(texte).substr(blanc + 1)))
      blanc = texte.find(' ', blanc + 1);
    const size_t finMot = blanc == std::string::npos ? fin : blanc + 1;
    std::string candidat = ligne;
    candidat.append(texte, pos, finMot - pos);
    if (c.TextWidth(candidat) <= largeur) {
      ligne = std::move(candidat);
      pos = finMot;
      continue;
    }
    if (!ligne.empty()) {
      imprimeLigne(ligne);
      ligne.clear();
      continue;
    }
    // A word wider than the whole line goes alone on its line, cut at the
    // width; the rest of it goes on from the next line (at least one
    // character per line, so that a tiny width still ends).
    const std::string mot = texte.substr(pos, finMot - pos);
    std::string part = CoupeALargeur(mot, largeur);
    if (part.empty()) part = mot.substr(0, 1);
    imprimeLigne(part);
    pos += part.size();
  }
  if (!ligne.empty()) {
    c.PrintLeft(ligne, DebutParagraphe);
    Document->Rtf->EcritTexte(ligne);
  } else {
    Document->NouvelleLigne();
  }
}

void Tsimpression::EcritTexte(const std::string& texte, float x, const std::string& style,
                              int tabulation) {
  if (!style.empty()) AppliqueStyle(style);
  if (x != 0) {
    Document->EcritTabule(x, tabulation, texte);
    return;
  }
  // Inside a table or a rich-text block the document places the text itself.
  if (Document->ModeTableau || Document->ModeTexte == 2) {
    Document->EcritTexte(texte);
    return;
  }
  ReportCanvas& c = *Document->Canevas;
  switch (AlignementApplique) {
    case 1:
      ImprimeParagrapheGauche(texte);
      break;
    case 2:
      c.AdjustLineHeight();
      c.PrintRight(texte, c.SectionRight());
      Document->Rtf->EcritTexte(texte);
      Document->NouvelleLigne();
      break;
    case 3:
      c.AdjustLineHeight();
      c.PrintCenter(texte, (c.SectionLeft() + c.SectionRight()) / 2);
      Document->Rtf->EcritTexte(texte);
      Document->NouvelleLigne();
      break;
    default:
      Document->EcritTexte(texte);
      break;
  }
}

std::string Tsimpression::ExtraitLigne(const std::string& texte, float largeur, int n) const {
  std::string reste = texte;
  std::string ligne;
  for (int i = 0; i < n; ++i) {
    const std::string coupe = CoupeALargeur(reste, largeur);
    if (coupe != reste) {
      // As the paragraphs do: never between an amount's thousands nor
      // before its unit, unless the line has no other blank.
      int dernier = 0, lie = 0;
      for (int p = static_cast<int>(coupe.size()); p > 0; --p) {
        if (CharAt(coupe, p) != ' ') continue;
        if (!TiedBlank(std::string_view(reste).substr(0, static_cast<size_t>(p - 1)),
                       std::string_view(reste).substr(static_cast<size_t>(p)))) {
          dernier = p;
          break;
        }
        if (lie == 0) lie = p;
      }
      if (dernier == 0) dernier = lie;
      ligne = CopyFrom(coupe, 1, dernier);
      DeleteAt(reste, 1, dernier);
    } else {
      ligne = reste;
      reste.clear();
    }
  }
  return n < 1 ? std::string() : ligne;
}

void Tsimpression::GereColonnes(const std::string& commande, const std::string& nombres) {
  const char c = CharAt(MetEnMajuscules(commande), 1);
  if (c == 'D') {
    const std::vector<std::string> n = DecoupeTexte(nombres, 2, ",");
    Document->DebutDeuxColonnes(static_cast<float>(ConvertitEnEntier(n[0])),
                                static_cast<float>(ConvertitEnEntier(n[1])));
  } else if (c == 'C') {
    Document->ColonneSuivante();
  } else if (c == 'F') {
    Document->FinDeuxColonnes();
  }
}

std::string Tsimpression::CouleurGraphe(int n) const {
  std::string chiffres = CouleurGrapheAncienne(n, Edition == "TALMO");
  if (ImpressionsActuelles) {
    const size_t i = static_cast<size_t>(std::clamp(n, 0, 11));
    // A theme not chosen yet has no chart colours: the palette stays.
    if (!ThemeCourant.Textes[i].empty()) chiffres = ThemeCourant.Textes[i];
  }
  return "$" + chiffres;
}

std::string Tsimpression::NomCouleurTheme() const { return ThemeCourant.Nom; }

void Tsimpression::ReinitialiseEtatApplique() {
  StyleApplique = 0;
  TailleAppliquee = 0;
  AlignementApplique = 1;
}

// ---- Rows ----------------------------------------------------------------------------

void Tsimpression::AjouteLigne(const std::string& descripteur, const std::string& textes) {
  const std::string d = MetEnMajuscules(descripteur);
  const std::string sep = Contient(d, "/") ? "/" : Contient(d, "\\") ? "\\" : ";";
  const std::vector<std::string> p = DecoupeTexte(d, 3, sep);
  auto commenceParNombre = [](const std::string& s) {
    const char c = CharAt(s, 1);
    return c >= '1' && c <= '9';
  };
  if (commenceParNombre(p[0])) {
    LargeursMemorisees = p[0];
    if (!p[1].empty()) AlignementsMemorises = p[1];
  } else if (commenceParNombre(p[1])) {
    LargeursMemorisees = p[1];
    if (!p[2].empty()) AlignementsMemorises = p[2];
    if (!p[0].empty()) StyleLigneMemorise = p[0];
  } else if (ConvertitEnEntier(p[2]) > 0) {
    LargeursMemorisees = p[2];
  } else {
    if (!p[1].empty()) AlignementsMemorises = p[1];
    if (!p[0].empty()) StyleLigneMemorise = p[0];
  }
  const std::string style = StyleLigneMemorise;
  const std::string suite = "\\" + LargeursMemorisees + "\\" + AlignementsMemorises;
  std::string code = style;
  if (const char* modele = ModeleStyleLigne(style, ImpressionsActuelles, Edition == "TALMO"))
    code = AppliqueTheme(modele, NomCouleurTheme());
  for (const auto& [nom, modele] : ModelesLigne)
    if (!nom.empty() && nom == style) code = modele;
  AjouteLigneTableau(code + suite, textes);
  if ((style == "FBG" || style == "FBAN6") && (ImpressionsActuelles || Edition == "TALMO"))
    AjouteLigne("FBGC" + suite, " ");
  PoliceAppliquee = 10;
}

Tsimpression& Tsimpression::NouveauTableau() {
  Vide();
  return *this;
}

void Tsimpression::DefinitModeleLigne(const std::string& nom, const std::string& descripteur) {
  const std::string n = MetEnMajuscules(nom);
  if (n == "SUP") {
    ModelesLigne.fill({});
    return;
  }
  for (auto& slot : ModelesLigne)
    if (slot.first.empty()) {
      slot = {n, descripteur};
      return;
    }
}

// ---- Page elements ---------------------------------------------------------------------

void Tsimpression::ImprimeElement(const std::string& motCle, const std::string& parametres) {
  const std::string m = MetEnMajuscules(motCle);
  // Titles and dividers are marked, so that a page never ends on a title
  // whose chapter starts overleaf, and so that a report's outline entry leads
  // to its first one. A cover has a page of its own and titles no report.
  Timp_rtf_document& document = *Document;
  const ItemRole roleAvant = document.Role();
  if (m == "TITRE" || m.rfind("INTERCALAIRE", 0) == 0) document.FixeRole(ItemRole::Title);
  // A divider or a cover says what follows: its pages stand with their
  // titles alone, the one its list of sections runs onto too.
  const bool garde = m.rfind("INTERCALAIRE", 0) == 0 || m.rfind("GARDE", 0) == 0;
  if (garde) document.GardePage();
  struct RetablitRole {
    Timp_rtf_document& d;
    ItemRole r;
    ~RetablitRole() { d.FixeRole(r); }
  } retablit{document, roleAvant};
  if (m == "TITRE") {
    const std::vector<std::string> t = DecoupeTexte(parametres, 3, ";");
    if (!Contient(t[1], "(suite)")) {
      TitreChapitreCourant = t[1] == SectionCourante && !SectionCourante.empty()
                                 ? t[0] + ";" + t[1] + " (suite);" + t[2]
                                 : t[0] + ";" + t[1] + ";" + t[2];
    }
    ImprimeTitreChapitre(TitreChapitreCourant);
    SectionCourante = t[1];
  } else if (m == "MONTANT") {
    const int a = ConvertitEnEntier(DecoupeTexte(parametres, 2, ";")[0]);
    const int w = static_cast<int>(std::lround(static_cast<float>(Document->LargeurPage) -
                                               Document->MargeGauche - Document->MargeDroite));
    AppliqueStyle("TEXTE3");
    Document->NouvelleLigne();
    EcritTexte("(Montants exprimés en " + DonneLibelleDevise(true) + ")",
               static_cast<float>(a + (w - a) / 2), "", 2);
    Document->NouvelleLigne();
    AppliqueStyle("TEXTE1");
  } else if (m == "PASKOT") {
    ImprimePuce(DecoupeTexte(parametres, 2, ";")[0]);
  } else if (m == "INTERCALAIRE") {
    ImprimeIntercalaire(parametres);
  } else if (m == "INTERCALAIRE+") {
    ImprimeIntercalairePlus(parametres);
  } else if (m == "INTERCALAIRE_MINTLEX1") {
    ImprimeIntercalaireMintlex1(parametres);
  } else if (m == "INTERCALAIRE_MINTLEX2") {
    ImprimeIntercalaireMintlex2(parametres);
  } else if (m == "GARDE") {
    ImprimeGarde(parametres);
  } else if (m == "GARDE2") {
    ImprimeGarde2(parametres);
  } else if (m == "SAUT") {
    const std::vector<std::string> t = DecoupeTexte(parametres, 2, ",");
    const std::string taille = DeuxChiffres(t[0]);
    const int nombre = std::max(ConvertitEnEntier(t[1]), 1);
    for (int i = 0; i < nombre; ++i) {
      AppliqueStyle("S::TAILLE:" + taille);
      Document->NouvelleLigne();
    }
    AppliqueStyle("S::");
  }
  if (garde) document.GardePage();
  AppliqueStyle("ANNULE");
}

void Tsimpression::ImprimePuce(const std::string& texte) {
  Document->ChoisitPoliceNumero(4);
  Document->FixeCouleur(ThemeCourant.Couleur);
  EcritTexte("n", 0, "", 0);
  Document->ChoisitPoliceNumero(1);
  Document->FixeCouleur(RTF_NOIR);
  EcritTexte("   " + texte, 0, "", 0);
}

void Tsimpression::ImprimeTitreChapitre(const std::string& titre) {
  const std::vector<std::string> t = DecoupeTexte(titre, 3, ";");
  // The reader sees the chapter's words with their accented capitals.
  const std::string chapitre = AccentueCapitales(MetEnMajuscules(t[0]));
  const std::string section = AccentueCapitales(t[1]);
  ReportCanvas& c = *Document->Canevas;
  const bool talmo = Edition == "TALMO";
  if (ImpressionsActuelles || talmo) {
    AppliqueStyle("GARDE6");
    c.NewLine();
    c.NewLine();
    LimiteBas = 280;
    GereColonnes("DEBUT", "100,90");
    if (talmo) {
      Document->InsereImage(ChargeImageInstallation("..\\images\\logo_talmo_et.jpg"), 0, 36,
                            21, 6);
    } else {
      DessineLogo(LogoInstallation(), 6, 0);
    }
    GereColonnes("CHANGE", "");
    Document->NouvelleLigne();
    c.NewLine();
    c.NewLine();
    EcritTexte(chapitre, 0, "ENTETE1", 0);
    EcritTexte(section, 0, "ENTETE2", 0);
    GereColonnes("FIN", "");
    for (int i = 0; i < 3; ++i) c.NewLine();
    return;
  }
  // Older family: three squares in the theme colour, the chapter in Arial
  // bold and the section in Times New Roman italic, "@" starting a line.
  const uint32_t theme = static_cast<uint32_t>(ThemeCourant.Couleur.Couleur);
  c.SetPen(theme, -1, 0);
  c.SetBrush(theme);
  for (const double x : {14.0, 19.0, 24.0}) c.Rectangle(x, 16, x + 3, 19);
  const double y = c.Y();
  CanvasFont& f = c.Font();
  const CanvasFont avant = f;
  f.face = "Arial";
  f.bold = true;
  f.italic = false;
  f.size = 11;
  c.SetY(19 - FontAscentMm(f));
  c.PrintLeft(chapitre + " ", 35);
  // The mark leads to the section: a chapter without one ends on its title.
  const bool avecSection = section.find_first_not_of(" @") != std::string::npos;
  const double xSuite = c.X();
  if (avecSection) c.PrintLeft(" > ", xSuite);
  f.face = "Times New Roman";
  f.bold = false;
  f.italic = true;
  f.size = 12;
  double xSection = c.X();
  double ySection = c.Y();
  for (const std::string& ligne : DecoupeArobases(section)) {
    c.SetY(ySection);
    c.PrintLeft(ligne, xSection);
    ySection += 5;
    xSection = 35;
  }
  f = avant;
  f.bold = false;
  f.italic = false;
  c.SetPen(0, -1, 0);
  c.SetBrush(0xFFFFFF);
  c.SetY(y);
  Document->ChoisitPoliceNumero(1);
  Document->FixeCouleur(RTF_NOIR);
  ReinitialiseEtatApplique();
  const std::string th = std::to_string(ThemeCourant.Couleur.Couleur);
  for (const int gauche : {-337, -55, 222})
    Document->Rtf->AppendRaw(FormeCarreRtf(gauche, -8, gauche + 179, 171, th));
  Document->Rtf->AppendRaw(ZoneTexteRtf(
      600, -98, 9900, 662,
      "{\\b\\f1\\fs22 " + EchappeTexteRtf(chapitre) + (avecSection ? " >   " : "") + "}{\\i\\f0\\fs24 " +
          EchappeTexteRtf(RemplaceCaractere(section, "@", " ")) + "}"));
  AppliqueStyle("ANNULE");
  if (!Document->Orientation) {
    Document->NouvelleLigne();
    Document->NouvelleLigne();
  }
}

std::string Tsimpression::LogoInstallation() {
  TParamDTA param;
  // The file's name is matched on disk (case by case) once per document and
  // program folder: every chapter title asks, and an installation without
  // the file would have the folders scanned each time.
  const std::string dossier = InstallFolder();
  if (!paramDta_ || dossierParamDta_ != dossier) {
    paramDta_ = SharedWatchedIniFile(param.CheminNatif());
    dossierParamDta_ = dossier;
  }
  std::string logo;
  param.LitParametre(paramDta_->Current(), "LOGO", logo);
  return logo;
}

void Tsimpression::SautPage(bool repeteTitre, bool paysage, float gauche, float haut) {
  MargeGauche = static_cast<int>(gauche);
  if (Document->EstVide())
    Document->PremierePage(paysage, haut, 15, gauche, 10);
  else
    Document->NouvellePage(paysage, haut, 15, gauche, 10);
  if (!repeteTitre) return;
  if (!Document->DernierSignet.empty()) Document->AjouteSignet(Document->DernierSignet);
  EcritEntetePied("1,1");
  if (!Contient(TitreChapitreCourant, "(suite)")) {
    std::vector<std::string> t = DecoupeTexte(TitreChapitreCourant, 3, ";");
    TitreChapitreCourant = t[0] + ";" + t[1] + " (suite);" + t[2];
  }
  ImprimeTitreChapitre(TitreChapitreCourant);
  ImprimeElement("SAUT", "9,3");
}

void Tsimpression::EcritEntetePied(const std::string& modes) {
  // A page gets its header and footer once, even when a page break asked
  // for could not happen.
  if (Document->Canevas->PageHolds(ItemRole::Footer)) return;
  const std::vector<std::string> m = DecoupeTexte(modes, 2, ",");
  const int h = ConvertitEnEntier(m[0]);
  int f = ConvertitEnEntier(m[1]);
  TReglageNumerotation& r = ReglageNumerotation;
  if (r.Type > 0) {
    f += 10;
    const std::string titre = DonneTitreChapitre(Document->CodeDocument).substr(0, 100);
    switch (r.Type) {
      case 1:
        r.Titre.clear();
        r.Compteur.clear();
        break;
      case 2:
        r.Libelle.clear();
        r.Compteur.clear();
        break;
      case 3:
        r.Compteur.clear();
        r.Titre = titre;
        break;
      case 4:
        r.Libelle.clear();
        r.Titre.clear();
        f += 10;
        break;
      case 5:
        r.Titre.clear();
        break;
      case 6:
        r.Libelle.clear();
        r.Titre = titre;
        break;
      case 7:
        r.Titre = titre;
        break;
      default:
        break;
    }
  }
  Document->FixeMargesEntetePied(5, 15, 20, 10);
  Document->DebutEntete();
  Document->ImprimeEntete(h);
  Document->FinEntete();
  if (f == 2 || f == 12 || f == 22) {
    Document->DebutPied(f != 22);
    r.Compteur = "0";
  } else {
    Document->DebutPied(false);
  }
  Document->ImprimePied(f);
  Document->FinPied();
}

}  // namespace velmora
