/*
 * Carries out each report operation on two outputs in step, the canvas and the RTF writer, while
 * keeping the page state they share. The margins give a writing area (the Zone fields), which an
 * open pair of columns or a text block narrows and which is sent to the canvas before text is
 * printed. ModeTexte, ModeTableau and ModeDeuxColonnes decide where text and formatting go:
 * straight to the canvas, into a table cell or into a rich text block printed when it ends. Fonts
 * have to be registered before they can be chosen, and blocks and columns have to be closed by
 * their matching call.
 */
#include "document/base/report_document.h"

#include <cmath>

#include "foundation/text/conversions.h"

namespace velmora {
namespace {

struct Libelle {
  const char* code;
  const char* texte;
};
// Endings of the progress label, found by exact document code; a code not listed leaves the label
// at its general beginning.
constexpr Libelle kLibelles[] = {
    {"IMPFLUX", " des flux"},
    {"IMPBILAN", " du Bilan patrimonial"},
    {"IMPPAT", " des annexes"},
    {"IMPGENERALITE", " des généralités sur la famille"},
    {"IMPSUCC", " du dossier successoral (1er décès)"},
    {"IMPSUCC1", " du dossier successoral (1er décès)"},
    {"IMPSUCC01", " du dossier successoral (2nd décès)"},
    {"IMPSUCC11", " du dossier successoral (2nd décès)"},
    {"IMPEVOL", " de l'évolution du patrimoine"},
    {"IMPEVOL1", " du l'évolution du patrimoine"},
    {"IMPREND", " des rendements des biens"},
    {"IMPGENE", " des informations générales"},
    {"IMPIRPP", " de l'impôt sur le revenu"},
    {"IMPISF", " de l'impôt sur la fortune immobilière"},
    {"IMPRETRA", " de la retraite"},
    {"IMPPUPP", " des compléments retraite"},
    {"IMPPREVO", " de la prévoyance"},
    {"IMPPRECO", " de l'état des besoins"},
    {"IMPVELMOR", " de la défiscalisation immobilière"},
    {"IMPVELMORRF", " de la défiscalisation immobilière"},
};

// Rounds to a whole number by the current rounding mode, by default to the nearest with halves
// going to the even side: 12.5 gives 12 and 13.5 gives 14.
float Arrondi(float v) { return std::nearbyint(v); }

}  // namespace

Timp_rtf_document::Timp_rtf_document(const std::string& code, const std::string& cleInterfa,
                                     const std::string& codeDossier,
                                     std::vector<std::string>* signets,
                                     RichTextBlock* texteRiche, Trtf_parseur* rtf,
                                     ReportCanvas* canevas)
    : Canevas(canevas), Rtf(rtf), TexteRiche(texteRiche), Signets(signets) {
  LibelleProgression = "en cours... ";
  for (const Libelle& l : kLibelles)
    if (code == l.code) LibelleProgression += l.texte;
  CodeDocument = code;
  // A caller may share its own rich text block, which must then outlive the document; without one
  // the document creates and owns a block, so TexteRiche is not null after this.
  if (!TexteRiche) {
    texteRichePropre_ = std::make_unique<RichTextBlock>();
    TexteRiche = texteRichePropre_.get();
  }
  CleInterfa = cleInterfa.substr(0, 14);
  CodeDossier = codeDossier.substr(0, 9);
  ReinitColonnes();
  ChoisitPolice("Arial");
}

Timp_rtf_document::~Timp_rtf_document() = default;

// ---- Pages and margins ------------------------------------------------------

void Timp_rtf_document::PremierePage(bool paysage, float haut, float bas, float gauche,
                                     float droite) {
  // The page size has to be known before FixeMarges, which derives the right and bottom edges from
  // it, and Home comes last so that the writing area is already in place.
  Canevas->ResetDrawingState();
  Orientation = paysage ? 1 : 0;
  LargeurPage = paysage ? 297 : 210;
  HauteurPage = paysage ? 210 : 297;
  Canevas->SetOrientation(paysage);
  Rtf->NouvelleSection(static_cast<int>(Arrondi(haut)), static_cast<int>(Arrondi(bas)),
                       static_cast<int>(Arrondi(gauche)), static_cast<int>(Arrondi(droite)),
                       paysage);
  Canevas->StartFirstPage();
  FixeMarges(haut, bas, gauche, droite);
  Canevas->Home();
}

// A margin outside its range, such as -1, leaves the previous one in force, so a caller can change
// some margins only. The canvas's own margins are set to 0 because the area is given from the page
// edges: on a page 210 wide, a right margin of 15 puts ZoneDroite at 195.
void Timp_rtf_document::FixeMarges(float haut, float bas, float gauche, float droite) {
  if (haut >= 0 && haut <= 297) MargeHaut = haut;
  if (bas >= 0 && bas <= 297) MargeBas = bas;
  if (gauche >= 0 && gauche <= 240) MargeGauche = gauche;
  if (droite >= 0 && droite <= 240) MargeDroite = droite;
  Canevas->SetMargins(0, 0, 0, 0);
  ZoneGauche = MargeGauche;
  ZoneDroite = static_cast<float>(LargeurPage) - MargeDroite;
  ZoneHaut = MargeHaut;
  ZoneBas = static_cast<float>(HauteurPage) - MargeBas;
  ZoneSurCanevas();
}

void Timp_rtf_document::ChangeOrientation(bool paysage, float haut, float bas, float gauche,
                                          float droite) {
  Orientation = paysage ? 1 : 0;
  Canevas->SetOrientation(paysage);
  LargeurPage = paysage ? 297 : 210;
  HauteurPage = paysage ? 210 : 297;
  FixeMarges(haut, bas, gauche, droite);
  Rtf->NouvelleSection(static_cast<int>(Arrondi(haut)), static_cast<int>(Arrondi(bas)),
                       static_cast<int>(Arrondi(gauche)), static_cast<int>(Arrondi(droite)),
                       paysage);
}

void Timp_rtf_document::NouvellePage(bool paysage, float haut, float bas, float gauche,
                                     float droite) {
  // No page break inside a table or an open text block: the request is dropped without a sign to
  // the caller.
  if (ModeTableau || ModeTexte == 2) return;
  // Columns that run onto a new page start below its header, and the right
  // one where the left one goes on, not where both began overleaf.
  if (ModeDeuxColonnes) {
    hautColonneDroite_ = haut;
    colonnesReprises_ = true;
  }
  // Orientation and margins are changed before the canvas page is started; the paragraph format is
  // sent again afterwards because ChangeOrientation has opened a new RTF section.
  ChangeOrientation(paysage, haut, bas, gauche, droite);
  Canevas->NewPage();
  Rtf->FixeParagraphe(Alignement);
}

void Timp_rtf_document::ZoneAuxMarges() {
  ZoneGauche = MargeGauche;
  ZoneDroite = static_cast<float>(LargeurPage) - MargeDroite;
  ZoneHaut = MargeHaut;
  ZoneBas = static_cast<float>(HauteurPage) - MargeBas;
  // Inside columns the left, right and top edges are the current column's; the bottom stays that
  // of the page margin.
  if (ModeDeuxColonnes) {
    ZoneGauche = gaucheColonne_;
    ZoneDroite = droiteColonne_;
    ZoneHaut = hautColonneDroite_;
  }
}

void Timp_rtf_document::ZoneSurCanevas() {
  Canevas->SetSection(ZoneGauche, ZoneHaut, ZoneDroite, ZoneBas);
}

// ---- Fonts ------------------------------------------------------------------

CanvasFont Timp_rtf_document::CreePolice(const std::string& nom) const {
  CanvasFont f;
  f.face = nom;
  f.size = 10;
  return f;
}

// Registers a font under the next number, which is both its canvas slot and its index in Polices
// plus 1; the lookups below rely on the two staying equal. Returns 1, or 255 for a null font, an
// eleventh one or one the canvas refuses. Only the pointer is kept, so the Tpolice must outlive
// its use here.
unsigned char Timp_rtf_document::AjoutePolice(Tpolice* police) {
  unsigned char reponse = 255;
  if (police && Polices.size() < 10) {
    Canevas->SetFont(police->Police);
    const bool accepte = Canevas->SaveFont(static_cast<int>(Polices.size()) + 1);
    Polices.emplace_back(police->Police.face, police);
    reponse = accepte ? 1 : 255;
  }
  if (police) Rtf->AjouteTablePolices(police->Rtf);
  return reponse;
}

bool Timp_rtf_document::ChoisitPoliceNumero(int n) {
  const bool present = Canevas->RestoreFont(n);
  // Restoring a canvas font restores its colour too: put the current colour
  // back on both outputs.
  FixeCouleur(Rtf->CouleurCourante());
  if (!present || n < 1 || n > static_cast<int>(Polices.size())) return false;
  PoliceCourante = n;
  // In a text block the face is also noted, since PoliceDuBloc builds the block's font from the
  // bloc fields and not from the canvas font.
  if (ModeTexte == 2) blocPolice_ = Canevas->Font().face;
  Rtf->FixePolice(Polices[n - 1].second->Rtf);
  return true;
}

// Bits that are absent leave the font as it was, so styles add up from call to call. With 9 (1 +
// 8) bold is set, then removed.
void AppliqueStyle(CanvasFont& f, int bits) {
  // "Off" bits are applied last, so that they win over their "on" bits.
  if (bits & 1) f.bold = true;
  if (bits & 2) f.italic = true;
  if (bits & 4) f.underline = true;
  if (bits & 32) f.underline = false;
  if (bits & 16) f.italic = false;
  if (bits & 8) f.bold = false;
}

const CanvasFont* Timp_rtf_document::PoliceNommee(const std::string& nom) const {
  for (size_t i = 0; i < Polices.size(); ++i)
    if (MemesMajuscules(Polices[i].first, nom)) return Canevas->SavedFont(static_cast<int>(i) + 1);
  return nullptr;
}

// Takes the first registered face that matches by MemesMajuscules. An unknown name returns false
// and leaves the current font as it was on both outputs.
bool Timp_rtf_document::ChoisitPolice(const std::string& nom) {
  for (size_t i = 0; i < Polices.size(); ++i) {
    if (!MemesMajuscules(Polices[i].first, nom)) continue;
    const int n = static_cast<int>(i) + 1;
    if (!Canevas->RestoreFont(n)) return false;
    PoliceCourante = n;
    if (ModeTexte == 2) blocPolice_ = Canevas->Font().face;
    Rtf->FixePolice(Polices[i].second->Rtf);
    return true;
  }
  return false;
}

void Timp_rtf_document::FixeTaille(int points) {
  if (ModeTexte == 2)
    blocTaille_ = points;
  else
    Canevas->Font().size = points;
  Rtf->FixeTaille(points);
}

void Timp_rtf_document::FixeStyle(int bits) {
  // A block keeps only the latest bits, while the canvas font accumulates them: 1 and then 2 gives
  // italic alone in a block, but bold italic outside it.
  if (ModeTexte == 2) {
    blocStyle_ = bits;
  } else {
    AppliqueStyle(Canevas->Font(), bits);
  }
  Rtf->FixeStyle(bits);
}

void Timp_rtf_document::FixeAlignement(int code) {
  // In a table the code goes to the RTF only, so that the text alignment from before the table is
  // still there after it. A rich text block takes 4 as 1 (left), while the RTF still receives 4.
  if (!ModeTableau) {
    if (ModeTexte == 2)
      blocAlignement_ = code == 4 ? 1 : code;
    else
      Alignement = code;
  }
  Rtf->FixeParagraphe(code);
}

void Timp_rtf_document::FixeCouleur(const Rcouleur& couleur) {
  Canevas->Font().colour = static_cast<uint32_t>(couleur.Couleur);
  if (ModeTexte == 2) blocCouleur_ = couleur.Couleur;
  Rtf->FixeCouleur(couleur);
}

// ---- Text -------------------------------------------------------------------

float Timp_rtf_document::EcritTexte(const std::string& texte) {
  // Not done inside a block, whose indents are held in the Zone fields and would be lost.
  if (ModeTexte == 0) ZoneAuxMarges();
  ZoneSurCanevas();
  // A prepared table row keeps the height it was given instead of following the font.
  if (!lignePreparee_) Canevas->AdjustLineHeight();
  // A table cell takes its own path and returns before the RTF write at the end, which serves the
  // other two cases.
  if (ModeTableau && ModeTexte == 0) {
    EcritCellule(texte);
    return PositionY();
  }
  if (ModeTexte == 2) {
    PoliceDuBloc();
    TexteRiche->Insert(texte);
  } else {
    switch (Alignement) {
      case 1:
        Canevas->PrintLeft(texte, ZoneGauche);
        break;
      case 3:
        Canevas->PrintCenter(texte, (ZoneGauche + ZoneDroite) / 2);
        break;
      case 4:
        Canevas->PrintBlock(texte, ZoneGauche, ZoneDroite - ZoneGauche);
        break;
      default:
        Canevas->PrintRight(texte, ZoneDroite);
        break;
    }
  }
  Rtf->EcritTexte(texte);
  return PositionY();
}

// Builds the whole block font anew from the bloc fields before each insertion, so nothing is
// inherited from earlier text. The "off" bits win here too: 56 (8 + 16 + 32) gives a plain font.
void Timp_rtf_document::PoliceDuBloc() {
  CanvasFont f;
  f.face = blocPolice_;
  f.size = blocTaille_;
  f.colour = static_cast<uint32_t>(blocCouleur_);
  f.bold = (blocStyle_ & 1) && !(blocStyle_ & 8);
  f.italic = (blocStyle_ & 2) && !(blocStyle_ & 16);
  f.underline = (blocStyle_ & 4) && !(blocStyle_ & 32);
  // The block's indents are already in the writing area it is printed in.
  TexteRiche->SetAttributes(f, blocAlignement_, 0, 0);
}

float Timp_rtf_document::NouvelleLigne() {
  // An empty line is as high as the font chosen for the block, not as the
  // last text some earlier block left in the rich text.
  if (ModeTexte == 2) {
    PoliceDuBloc();
    TexteRiche->NewParagraph();
  } else {
    Canevas->NewLine();
  }
  // In a table a new line adds no RTF paragraph.
  if (!ModeTableau) Rtf->NouveauParagraphe();
  return PositionY();
}

// Types 1 and 2 measure x from the writing area, other types from the page margin, which differs
// in a right column: with a margin of 20 and a column starting at 110, x = 30 prints at 140 for
// type 1 but at 50 for type 3.
void Timp_rtf_document::EcritTabule(float x, int type, const std::string& texte) {
  if (type == 1)
    Canevas->PrintLeft(texte, ZoneGauche + x);
  else if (type == 2)
    Canevas->PrintRight(texte, ZoneGauche + x);
  else
    Canevas->PrintLeft(texte, MargeGauche + x);
  Rtf->Tabulation(x, type);
  Rtf->EcritTexte(texte);
}

void Timp_rtf_document::ReinitParagraphe() { Rtf->AppendRaw(" \\pard "); }

// Opens a rich text block that gathers text until FinBlocTexte prints it; a call while one is open
// is ignored. The indents narrow the current area and the edges are rounded: 20 with an indent of
// 12.6 becomes 33. The canvas font in force gives the block its first face, size, colour and
// style.
void Timp_rtf_document::DebutBlocTexte(float retraitGauche, float retraitDroit) {
  if (ModeTexte != 0) return;
  TexteRiche->Clear();
  ModeTexte = 2;
  blocRetraitGauche_ = retraitGauche;
  blocRetraitDroit_ = retraitDroit;
  ZoneGauche = Arrondi(ZoneGauche + retraitGauche);
  ZoneDroite = Arrondi(ZoneDroite - retraitDroit);
  ZoneSurCanevas();
  const CanvasFont& f = Canevas->Font();
  blocPolice_ = f.face;
  blocCouleur_ = static_cast<int32_t>(f.colour);
  blocTaille_ = static_cast<int>(f.size);
  blocStyle_ = (f.bold ? 1 : 0) | (f.italic ? 2 : 0) | (f.underline ? 4 : 0);
  Rtf->FixeRetraitGauche(static_cast<int>(Arrondi(retraitGauche)));
  Rtf->FixeRetraitDroit(static_cast<int>(Arrondi(retraitDroit)));
  Rtf->FixeRetraitPremiereLigne(0);
  Rtf->FixeParagraphe(Alignement);
}

// Without an open block this only returns the position. The block is printed while the Zone fields
// still hold its indents; only then do they go back to the margins or the current column.
float Timp_rtf_document::FinBlocTexte(bool /*drapeau*/) {
  if (ModeTexte != 2) return PositionY();
  ModeTexte = 0;
  blocPolice_ = "Arial";
  blocAlignement_ = 0;
  blocRetraitGauche_ = 0;
  blocRetraitDroit_ = 0;
  blocStyle_ = 56;
  ZoneSurCanevas();
  TexteRiche->NewParagraph();
  Canevas->PrintMemo(*TexteRiche, ZoneGauche, ZoneDroite - MargeDroite);
  ZoneAuxMarges();
  ZoneSurCanevas();
  // The RTF indents go back to 0 before the next paragraph is opened, so that the text after the
  // block does not take them over.
  Rtf->FixeRetraitGauche(0);
  Rtf->FixeRetraitDroit(0);
  Rtf->FixeRetraitPremiereLigne(0);
  Rtf->FixeParagraphe(Alignement);
  Rtf->NouveauParagraphe();
  return PositionY();
}

// ---- Pictures and columns ------------------------------------------------------

void Timp_rtf_document::InsereImage(const PicturePtr& image, int lignesApres, float largeur,
                                    float hauteur, int position) {
  // Positions 1, 2 and 3 mean left, right and centred; another value is an offset in millimetres
  // from the left edge. Centring a width of 80 in an area from 20 to 190 gives 20 + (85 - 40) =
  // 65.
  float x = ZoneGauche + static_cast<float>(position);
  if (position == 1)
    x = ZoneGauche;
  else if (position == 2)
    x = ZoneDroite - largeur;
  else if (position == 3)
    x = ZoneGauche + ((ZoneDroite - ZoneGauche) / 2 - largeur / 2);
  if (image) {
    const double y = Canevas->Y();
    Canevas->StretchDraw(x, y, x + largeur, y + hauteur, image);
    // The RTF writer gets the size in hundredths of a millimetre, so a width of 80 is passed as
    // 8000.
    Rtf->InsereImage(Twips(position), static_cast<int>(std::nearbyint(largeur * 100)),
                     position > 3, position, image,
                     static_cast<int>(std::nearbyint(hauteur * 100)));
  }
  for (int i = 0; i < lignesApres; ++i) Canevas->NewLine();
}

// Here x is where the right column starts, measured from the left margin. On a page 210 wide with
// margins of 20 and 15, x = 90 and a gap of 10 give a left column from 20 to 100 and a right one
// from 110 to 195. Columns already open are stacked first, and FinDeuxColonnes brings them back.
void Timp_rtf_document::DebutDeuxColonnes(float x, float espace) {
  if (ModeDeuxColonnes)
    colonnesExterieures_.push_back({hautColonneDroite_, basColonneGauche_, gaucheColonne_,
                                    droiteColonne_, positionDepart_, espaceColonnes_,
                                    xColonneDroite_, colonnesReprises_});
  ModeDeuxColonnes = true;
  colonnesReprises_ = false;
  positionDepart_ = PositionY();
  espaceColonnes_ = espace;
  xColonneDroite_ = x;
  gaucheColonne_ = MargeGauche;
  droiteColonne_ = MargeGauche + x - espace;
  hautColonneDroite_ = positionDepart_;
  basColonneGauche_ = ZoneBas;
  ZoneGauche = gaucheColonne_;
  ZoneDroite = droiteColonne_;
  ZoneHaut = hautColonneDroite_;
  ZoneSurCanevas();
  Rtf->DebutSectionColonnes();
  Rtf->DefinitColonnes(Arrondi(x - espace),
                       Arrondi(static_cast<float>(LargeurPage) - MargeGauche - MargeDroite - x),
                       Arrondi(espace));
  Rtf->OuvreGroupe();
}

void Timp_rtf_document::ColonneSuivante() {
  // The end of the left column is kept so that FinDeuxColonnes can tell how far down the text
  // after the columns must start.
  basColonneGauche_ = PositionY();
  if (colonnesReprises_) positionDepart_ = basColonneGauche_;
  colonnesReprises_ = false;
  gaucheColonne_ = MargeGauche + xColonneDroite_;
  droiteColonne_ = static_cast<float>(LargeurPage) - MargeDroite;
  hautColonneDroite_ = positionDepart_;
  Canevas->GotoXY(gaucheColonne_, positionDepart_);
  ZoneGauche = gaucheColonne_;
  ZoneDroite = droiteColonne_;
  ZoneHaut = hautColonneDroite_;
  ZoneSurCanevas();
  Rtf->ColonneSuivante();
}

// Adds empty lines until the shorter right column is level with the left: left ending at 140,
// right at 120 and lines of 5 make four. A longer right column gets none.
void Timp_rtf_document::FinDeuxColonnes() {
  // A zero line height would never get there.
  while (PositionY() < basColonneGauche_ && Canevas->LineHeight() > 0) NouvelleLigne();
  ModeDeuxColonnes = !colonnesExterieures_.empty();
  if (ModeDeuxColonnes) {
    const ColonnesExterieures e = colonnesExterieures_.back();
    colonnesExterieures_.pop_back();
    hautColonneDroite_ = e.haut;
    basColonneGauche_ = e.bas;
    gaucheColonne_ = e.gauche;
    droiteColonne_ = e.droite;
    positionDepart_ = e.depart;
    espaceColonnes_ = e.espace;
    xColonneDroite_ = e.xDroite;
    colonnesReprises_ = e.reprises;
    // The outer left column goes on below: its right one will start beside it.
    if (colonnesReprises_) {
      positionDepart_ = hautColonneDroite_ = PositionY();
      colonnesReprises_ = false;
    }
  }
  // The area is worked out after the outer columns are restored, because it depends on
  // ModeDeuxColonnes and on their edges.
  ZoneAuxMarges();
  ZoneSurCanevas();
  Rtf->FinSectionColonnes();
  Rtf->RepriseSection();
}

}  // namespace velmora
