// Tables, page headers and footers, page fields and outline entries of the
// report document base.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "document/base/report_document.h"
#include "foundation/settings/tax_data_year.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "platform/settings.h"

namespace velmora {
namespace {

// Tab margin of a cell: 4 hundredths of an inch.
constexpr double kMargeCellule = 4 * 0.254;

// Shared by every document in the process. It stays the current directory until
// SetReportProgramFolder is called, and TexteNotice looks for its file there.
std::string gDossierProgramme = ".";

// Borders of the document (1 left, 2 right, 4 top, 8 bottom) in the writer's
// order (1 top, 2 bottom, 4 right, 8 left).
int BorduresRtf(int bordures) {
  // Each bit is moved on its own: 5 (left and top) becomes 8 | 1 = 9. Bits above 8 are dropped.
  int b = 0;
  if (bordures & 1) b |= 8;
  if (bordures & 2) b |= 4;
  if (bordures & 4) b |= 1;
  if (bordures & 8) b |= 2;
  return b;
}

// The default wording is used only when VS.DTA cannot be opened; an empty file gives an empty
// notice. The file is read again at each call.
std::string TexteNotice() {
  const std::string defaut = TexteAvisVersion();
  std::ifstream f(NativePathInside(gDossierProgramme, "VS.DTA"), std::ios::binary);
  if (!f) return defaut;
  std::string ligne, texte;
  bool premiere = true;
  while (std::getline(f, ligne)) {
    // The file is opened in binary, so a CR before the LF is still there. It is removed here and
    // put back between lines, which gives LF and CRLF files the same result, without a final line
    // break.
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (!premiere) texte += "\r\n";
    texte += ligne;
    premiere = false;
  }
  return texte;
}

}  // namespace

void SetReportProgramFolder(const std::string& nativeFolder) {
  gDossierProgramme = nativeFolder.empty() ? "." : nativeFolder;
}

const std::string& ReportProgramFolder() { return gDossierProgramme; }

// ---- Tables -------------------------------------------------------------------

void Timp_rtf_document::ReinitColonnes() {
  static const Colonne vierge{};
  // Only the slots DefinitColonne has written are cleared. Code that fills colonnes_ elsewhere
  // must raise colonnesTouchees_ too, or old settings survive into the next row.
  for (size_t i = 0; i < colonnesTouchees_ && i < colonnes_.size(); ++i) colonnes_[i] = vierge;
  colonnesTouchees_ = 0;
  premiereColonneEnAttente_ = true;
}

// Opens the first RTF row; the later ones are opened by FinLigneTableau.
void Timp_rtf_document::DebutTableau() {
  Canevas->ClearTabs();
  ModeTableau = true;
  ReinitColonnes();
  nombreColonnes_ = 1;
  colonneCourante_ = 1;
  Rtf->DebutLigne();
}

// Run before the DefinitColonne calls of a row: it forgets the previous row's columns and puts
// both counters back to 1. nombreColonnes_ is the number of the next column to define, so it ends
// one above the count.
void Timp_rtf_document::PrepareLigneTableau(int taille, int lignes) {
  lignePreparee_ = true;
  ReinitColonnes();
  premiereColonneEnAttente_ = true;
  NouvelleLigne();
  if (colonnesReprises_) {
    // The first row of a column carried over: the right column starts beside it.
    hautColonneDroite_ = PositionY();
    // Cleared at once, so that the following rows do not move the top of the right column again.
    colonnesReprises_ = false;
    positionDepart_ = hautColonneDroite_;
  }
  // The row is as high as its biggest cell asks.
  const double avant = Canevas->Font().size;
  // The font takes the row's size only while the line height is worked out, then gets its own size
  // back.
  Canevas->Font().size = taille;
  Canevas->AdjustLineHeight();
  Canevas->Font().size = avant;
  if (lignes > 1) Canevas->SetTabLines(lignes);
  nombreColonnes_ = 1;
  colonneCourante_ = 1;
}

// Declares the next column on the canvas and in the RTF row, from left to right. With ZoneGauche
// at 10 and widths of 30 and 50, the columns start at 10 and 40, and xColonneSuivante_ ends at 90.
// A column must be defined before EcritCellule writes to it, since the alignment is read from its
// slot.
void Timp_rtf_document::DefinitColonne(bool /*multiLigne*/, const Rcouleur& fond,
                                       int alignement, int ombrage, float largeur,
                                       float epaisseurTrait, int bordures,
                                       unsigned char styleTrait,
                                       const Rcouleur& couleurTrait) {
  ModeTableau = true;
  float x = xColonneSuivante_;
  if (premiereColonneEnAttente_) {
    x = ZoneGauche;
    premiereColonneEnAttente_ = false;
  }
  Canevas->SetPen(static_cast<uint32_t>(couleurTrait.Couleur),
                  std::nearbyint(epaisseurTrait), styleTrait);
  Canevas->SetTabFill(static_cast<uint32_t>(fond.Couleur));
  // Slots stop at index 14: from the 15th column on, columns share the last slot, and the latest
  // definition sets the alignment EcritCellule reads.
  const size_t index = static_cast<size_t>(std::min(nombreColonnes_, 15) - 1);
  Colonne& c = colonnes_[index];
  colonnesTouchees_ = std::max(colonnesTouchees_, index + 1);
  c.StyleTrait = styleTrait;
  c.Bordures = bordures;
  c.EpaisseurTrait = epaisseurTrait;
  c.Largeur = largeur;
  c.Alignement = alignement;
  c.Ombrage = ombrage;
  // Only 1 and 2 are told apart for the canvas, any other code being centred. The RTF side gets
  // the stored code unchanged.
  const Justify j = alignement == 1   ? Justify::Left
                    : alignement == 2 ? Justify::Right
                                      : Justify::Center;
  // The canvas takes the complement: a shading of 30 gives 70, and a negative one is held at 100.
  // The RTF writer gets the raw value, where a negative number means no fill at all.
  const int ombre = std::clamp(100 - ombrage, 0, 100);
  Canevas->SetTab(x, j, largeur, kMargeCellule, bordures, ombre);
  xColonneSuivante_ = x + largeur;
  ++nombreColonnes_;
  // The border width goes out in twentieths of a point with a minus sign: 1.5 gives -30.
  Rtf->DefinitCellule(fond, couleurTrait, ombrage, largeur,
                      -static_cast<int>(std::nearbyint(epaisseurTrait * 20)),
                      BorduresRtf(bordures));
}

// The margin is taken off both sides: 20 leaves 17.968, and a cell narrower than 2.032 leaves 0
// rather than a negative width.
double Timp_rtf_document::PlaceDansCellule(double largeur) {
  return std::max(0.0, largeur - 2 * kMargeCellule);
}

void Timp_rtf_document::DebutCellule() { Rtf->DebutCellule(); }

// Writes the current cell to both outputs and moves on. With three columns defined,
// colonneCourante_ goes 1, 2, 3, 4 and stays at 4, whose slot is blank.
void Timp_rtf_document::EcritCellule(const std::string& texte) {
  Rtf->EcritCellule(colonnes_[std::min(colonneCourante_, 15) - 1].Alignement, texte);
  Canevas->PrintTab(texte);
  colonneCourante_ = std::min(colonneCourante_ + 1, nombreColonnes_);
}

// The next RTF row is opened straight away, which also makes the writer restart its cell edges
// from zero at the next DefinitColonne.
void Timp_rtf_document::FinLigneTableau() {
  Canevas->ClearTabs();
  Rtf->FinLigne();
  Rtf->DebutLigne();
  lignePreparee_ = false;
}

// Resets the column state but leaves ModeTableau on and writes nothing to the RTF itself;
// QuitteTableau does both.
void Timp_rtf_document::FinTableau() {
  lignePreparee_ = false;
  ReinitColonnes();
  premiereColonneEnAttente_ = true;
  NouvelleLigne();
  nombreColonnes_ = 1;
  colonneCourante_ = 1;
}

void Timp_rtf_document::QuitteTableau() {
  Canevas->ClearTabs();
  NouvelleLigne();
  ModeTexte = 0;
  ModeTableau = false;
  ZoneAuxMarges();
  ZoneSurCanevas();
  Rtf->FinTableau();
}

// ---- Headers and footers ---------------------------------------------------------

void Timp_rtf_document::FixeMargesEntetePied(float haut, float bas, float gauche,
                                             float droite) {
  // Only stored here: DebutEntete and DebutPied apply them, so they must be set before the area is
  // opened.
  MargeEnteteHaut = haut;
  MargeEnteteBas = bas;
  MargeEnteteGauche = gauche;
  MargeEnteteDroite = droite;
}

// Opens two RTF groups that FinEntete must close. If they stayed open, a section held back by the
// writer would have an unbalanced depth and be written instead of dropped.
void Timp_rtf_document::DebutEntete() {
  Canevas->SetMargins(MargeEnteteGauche, MargeEnteteDroite, MargeEnteteHaut, MargeEnteteBas);
  Canevas->BeginHeaderArea();
  Rtf->DebutZone();
  Rtf->AppendRaw("{\\header{");
}

void Timp_rtf_document::FinEntete() {
  Rtf->AppendRaw("\\par }}");
  Rtf->FinZone();
  Canevas->EndArea();
}

void Timp_rtf_document::DebutPied(bool renumerote) {
  Canevas->SetMargins(MargeEnteteGauche, MargeEnteteDroite, MargeEnteteHaut, MargeEnteteBas);
  Rtf->DebutZone();
  // The numbering words belong to the section, so they stand before the footer group. They make
  // its pages count from 0.
  Rtf->AppendRaw(std::string(renumerote ? " \\pgnrestart \\pgnstarts0 " : "") + "{\\footer{");
  Canevas->BeginFooterArea();
}

void Timp_rtf_document::FinPied() {
  Rtf->AppendRaw("\\par }}");
  Rtf->FinZone();
  Canevas->NewLine();
  Canevas->EndArea();
}

void Timp_rtf_document::EcritLigneZone(const std::string& texteCanevas,
                                       const std::string& texteRtf, int position) {
  const Justify j = position == 2   ? Justify::Right
                    : position == 3 ? Justify::Center
                                    : Justify::Left;
  // The canvas gets the field values now, while the RTF keeps live fields that the word processor
  // works out.
  Canevas->PrintHeaderLine(RemplaceChamps(texteCanevas, false), j);
  // The stop is the text width: a page of 210 with margins of 10 and 10 gives 190. In the other
  // case, an x of 0 makes Tabulation write an empty line.
  if (position == 2 || position == 3)
    Rtf->Tabulation(static_cast<float>(LargeurPage) -
                        std::nearbyint(MargeEnteteGauche + MargeEnteteDroite),
                    2);
  else
    Rtf->Tabulation(0, 1);
  Rtf->EcritLigneChamps(texteRtf);
}

void Timp_rtf_document::EcritLignePied(const std::string& texte, int position) {
  EcritLigneZone(texte, texte, position);
}

int Timp_rtf_document::AnneeDonneesDuRegistre() {
  const std::string chemin = SettingsFilePath();
  // The shared file is fetched again only when the settings path changes; its current content is
  // asked for at each call.
  if (!registre_ || registre_->Path() != chemin)
    registre_ = SharedWatchedIniFile(chemin);
  return AnneeDonneesFiscales(registre_->Current());
}

void Timp_rtf_document::EcritLigneEntete(const std::string& texte, int position) {
  // Once the legal tables are out of date the header tells the reader (the
  // PC's date, not the dossier's work date).
  const int annee = AnneeDonneesDuRegistre();
  const bool perime = AvisVersionPerimeeDu(annee);
  const std::string notice = TexteAvisVersion(annee);
  // Once out of date, the notice replaces the canvas text at position 2 only, but the RTF text at
  // positions 1 and 2. Position 3 keeps its own text in both.
  const std::string canevas = perime && position == 2 ? notice : texte;
  const std::string rtf = perime && (position == 1 || position == 2) ? TexteNotice() : texte;
  EcritLigneZone(canevas, rtf, position);
}

std::string Timp_rtf_document::RemplaceChamps(const std::string& texte, bool pourRtf) const {
  if (pourRtf) return ChampsRtf(texte);
  std::string canevas;
  ParcourtChamps(
      texte, [&](const std::string& t) { canevas += t; },
      [&](const ChampLigne& c) {
        // A second part overrides the number: "<%PAGE;5%>" prints 5, and -1 prints nothing and
        // takes back the three bytes before it, so "Page - <%PAGE;-1%>" leaves "Page". The date
        // field is matched on its exact lower-case text, and unknown fields vanish.
        if (c.nom == "PAGE" || c.nom == "NBPAGE") {
          if (c.parties.size() < 2)
            canevas += c.nom == "PAGE" ? Canevas->PageNumberText() : Canevas->PageCountText();
          else if (c.parties[1] == "-1")
            EnleveSeparateurChamp(canevas);
          else
            canevas += c.parties[1];
        } else if (c.texte == "date") {
          canevas += Canevas->DateText();
        }
      });
  return canevas;
}

// ---- Outline -------------------------------------------------------------------

void Timp_rtf_document::AjouteSignet(const std::string& texte) {
  // Flags go to the RTF only and never enter Signets or the outline.
  if (CopyFrom(texte, 1, 5) == "FLAG_") {
    Rtf->AjouteDrapeau(CopyFrom(texte, 6));
    return;
  }
  if (!Signets) {
    signetsPropres_ = std::make_unique<std::vector<std::string>>();
    Signets = signetsPropres_.get();
  }
  // Stored before the filters below, so the list also holds the markers the outline leaves out.
  Signets->push_back(texte);
  DernierSignet = texte;
  // The PDF outline: report titles ("IMP_" + title, whatever follows) and
  // their chapters ("title;code;n", n from 1 on: the property-company
  // studies number theirs 1; 0 marks the divider page). Divider and cover
  // markers ("Entête de chapitre...", "Page de garde") and the repeats added
  // after each page break are left out.
  std::string titre = texte;
  int niveau = 1;
  const int pv = FindPos(";", texte);
  if (CopyFrom(texte, 1, 4) == "IMP_") {
    // Positions count from 1: in "IMP_Bilan;x" the semicolon is at 10, so 10 - 5 = 5 characters
    // from the fifth give "Bilan".
    titre = pv > 0 ? CopyFrom(texte, 5, pv - 5) : CopyFrom(texte, 5);
  } else if (pv > 0) {
    titre = CopyFrom(texte, 1, pv - 1);
    const size_t dernier = texte.rfind(';');
    // Only the last field counts: "Budget;A;2" becomes a level 2 entry, "Budget;A;0" is dropped.
    if (ConvertitEnEntier(texte.substr(dernier + 1)) < 1) return;
    niveau = 2;
  }
  titre = AccentueCapitales(SupprimeBlancs(titre, 3));
  if (titre.empty() || texte == dernierTitrePdf_ || CopyFrom(titre, 1, 18) == "Entête de chapitre" ||
      (niveau == 2 && titre == "Page de garde"))
    return;
  // Holds the whole marker, not the title, and skipped markers do not change it: a title repeated
  // after a cover page still counts as a repeat.
  dernierTitrePdf_ = texte;
  // A study of its own (a job key of its own) opens its own entry even when
  // the study printed before it bears the same title; the reports of one job
  // (a chapter printed once per person) stay under one.
  bool nouvelle = false;
  // Tested once per document, at its first level 1 title. The statics outlive the document, which
  // lets the next one compare its canvas and key with those of the one before.
  if (niveau == 1 && !titrePdfEcrit_) {
    static const ReportCanvas* canevasPrecedent = nullptr;
    static std::string clePrecedente;
    nouvelle = canevasPrecedent != Canevas || clePrecedente != CleInterfa;
    canevasPrecedent = Canevas;
    clePrecedente = CleInterfa;
    titrePdfEcrit_ = true;
  }
  Canevas->AddOutline(titre, niveau, nouvelle);
}

}  // namespace velmora
