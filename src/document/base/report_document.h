// The base of every report document: each drawing operation acts at once on
// the report canvas (preview, print, PDF) and on the RTF writer (Word export).
// Units are millimetres; margins and positions are measured from the page's
// top and left edges.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "document/base/print_constants.h"
#include "document/base/rtf_writer.h"
#include "platform/canvas/picture.h"
#include "platform/canvas/report_canvas.h"
#include "platform/canvas/rich_text.h"

namespace velmora {

class WatchedIniFile;

// One registered font: its canvas font and its RTF description.
struct Tpolice {
  CanvasFont Police;
  Rpolice Rtf;
};

// The folder of "VS.DTA", the text of the outdated-version notice (the
// program folder; the current folder until set).
void SetReportProgramFolder(const std::string& nativeFolder);
const std::string& ReportProgramFolder();

// Style bits as the reports give them (1 bold, 2 italic, 4 underline; 8, 16
// and 32 take them off, and win).
void AppliqueStyle(CanvasFont& police, int bits);

class Timp_rtf_document {
 public:
  Timp_rtf_document(const std::string& code, const std::string& cleInterfa,
                    const std::string& codeDossier, std::vector<std::string>* signets,
                    RichTextBlock* texteRiche, Trtf_parseur* rtf, ReportCanvas* canevas);
  virtual ~Timp_rtf_document();
  Timp_rtf_document(const Timp_rtf_document&) = delete;
  Timp_rtf_document& operator=(const Timp_rtf_document&) = delete;

  virtual void Imprime(const std::string& flags) = 0;
  virtual void ImprimeEntete(int mode) = 0;
  virtual void ImprimePied(int mode) = 0;

  bool EstVide() const { return Rtf->EstVide(); }
  float PositionY() const { return static_cast<float>(Canevas->Y()); }

  // Pages and margins.
  // What is drawn and written from now on is part of (see ItemRole): a page,
  // or a Word section, not the first, that holds only running headers,
  // footers and titles says nothing and is left out of both.
  void FixeRole(ItemRole role) {
    Canevas->SetRole(role);
    Rtf->FixeRole(role);
  }
  ItemRole Role() const { return Canevas->Role(); }
  // The current page and Word section stand on their own however little
  // they hold (a cover, a divider).
  void GardePage() {
    Canevas->KeepPage();
    Rtf->GardeSection();
  }
  void PremierePage(bool paysage, float haut, float bas, float gauche, float droite);
  void NouvellePage(bool paysage, float haut, float bas, float gauche, float droite);
  void ChangeOrientation(bool paysage, float haut, float bas, float gauche, float droite);
  void FixeMarges(float haut, float bas, float gauche, float droite);

  // Fonts and character formatting.
  CanvasFont CreePolice(const std::string& nom) const;
  unsigned char AjoutePolice(Tpolice* police);
  bool ChoisitPoliceNumero(int n);
  bool ChoisitPolice(const std::string& nom);
  // The canvas font ChoisitPolice would choose; null for a name not registered.
  const CanvasFont* PoliceNommee(const std::string& nom) const;
  void FixeTaille(int points);
  void FixeStyle(int bits);
  void FixeAlignement(int code);
  void FixeCouleur(const Rcouleur& couleur);

  // Text.
  float EcritTexte(const std::string& texte);
  float NouvelleLigne();
  void EcritTabule(float x, int type, const std::string& texte);
  void DebutBlocTexte(float retraitGauche, float retraitDroit);
  float FinBlocTexte(bool drapeau);
  void ReinitParagraphe();

  // Pictures and columns. No picture (a chart that failed): nothing is drawn
  // or written, the lines still advance.
  void InsereImage(const PicturePtr& image, int lignesApres, float largeur, float hauteur,
                   int position);
  void DebutDeuxColonnes(float x, float espace);
  void ColonneSuivante();
  void FinDeuxColonnes();

  // Tables.
  void DebutTableau();
  // A row as high as a line of `taille` points, times `lignes` for a row
  // whose cells wrap.
  void PrepareLigneTableau(int taille, int lignes = 1);
  void DefinitColonne(bool multiLigne, const Rcouleur& fond, int alignement, int ombrage,
                      float largeur, float epaisseurTrait, int bordures,
                      unsigned char styleTrait, const Rcouleur& couleurTrait);
  void MarquePremiereColonne() { premiereColonneEnAttente_ = true; }
  // The room a text has in a cell `largeur` mm wide, inside its margins.
  static double PlaceDansCellule(double largeur);
  void DebutCellule();
  void FinLigneTableau();
  void FinTableau();
  void QuitteTableau();
  void ReinitColonnes();

  // Headers, footers, fields and outline.
  void FixeMargesEntetePied(float haut, float bas, float gauche, float droite);
  void DebutEntete();
  void FinEntete();
  void DebutPied(bool renumerote);
  void FinPied();
  void EcritLigneEntete(const std::string& texte, int position);
  void EcritLignePied(const std::string& texte, int position);
  std::string RemplaceChamps(const std::string& texte, bool pourRtf) const;
  void AjouteSignet(const std::string& texte);

  std::string CodeDocument;
  std::string LibelleProgression;
  std::string DernierSignet;
  bool SautAvantChapitre = true;
  std::string CleInterfa;
  std::string CodeDossier;
  ReportCanvas* Canevas;
  Trtf_parseur* Rtf;
  RichTextBlock* TexteRiche;
  std::vector<std::string>* Signets;
  int LargeurPage = 210;
  int HauteurPage = 297;
  float MargeHaut = 0, MargeBas = 0, MargeDroite = 0, MargeGauche = 0;
  int Orientation = 0;
  float MargeEnteteHaut = 0, MargeEnteteBas = 0, MargeEnteteGauche = 0,
        MargeEnteteDroite = 0;
  float ZoneHaut = 0, ZoneBas = 0, ZoneGauche = 0, ZoneDroite = 0;
  int PoliceCourante = 0;
  // Face name -> registered font, at most 10; the Tpolice objects are the
  // style layer's.
  std::vector<std::pair<std::string, Tpolice*>> Polices;
  int Alignement = 1;
  int ModeTexte = 0;
  bool ModeTableau = false;
  bool ModeDeuxColonnes = false;

  // A cell's colours go straight to the page and the Word text, unkept.
  struct Colonne {
    unsigned char StyleTrait = 0;
    int Bordures = 15;
    float EpaisseurTrait = -1;
    float Largeur = 0;
    int Alignement = 0;
    int Ombrage = 0;
  };
  const Colonne& ColonneNumero(int n) const { return colonnes_[n - 1]; }
  int NombreColonnes() const { return nombreColonnes_; }

 private:
  void ZoneAuxMarges();
  void ZoneSurCanevas();
  void EcritCellule(const std::string& texte);
  void EcritLigneZone(const std::string& texteCanevas, const std::string& texteRtf,
                      int position);
  // The year of the legal tables, from the settings file read again only
  // when it changed: every page header asks.
  int AnneeDonneesDuRegistre();

  // Two-column layout.
  float hautColonneDroite_ = 0, basColonneGauche_ = 0, gaucheColonne_ = 0,
        droiteColonne_ = 0, positionDepart_ = 0, espaceColonnes_ = 0;
  float xColonneDroite_ = 0;
  // Set by a page break inside the columns until the left column goes on.
  bool colonnesReprises_ = false;
  // The columns that columns opened inside them (a chapter title repeated
  // on the page the outer ones ran onto) give back when they end.
  struct ColonnesExterieures {
    float haut, bas, gauche, droite, depart, espace, xDroite;
    bool reprises;
  };
  std::vector<ColonnesExterieures> colonnesExterieures_;
  // Rich-text block attributes.
  void PoliceDuBloc();
  std::string blocPolice_ = "Arial";
  int blocAlignement_ = 0;
  float blocRetraitGauche_ = 0, blocRetraitDroit_ = 0;
  int blocStyle_ = 0;
  int blocTaille_ = 10;
  int32_t blocCouleur_ = 0;
  // Table rows.
  std::array<Colonne, 15> colonnes_;
  // Columns changed since they were last reset (all of them at first): a row
  // resets only those.
  size_t colonnesTouchees_ = 15;
  bool premiereColonneEnAttente_ = true;
  int nombreColonnes_ = 1;
  int colonneCourante_ = 1;
  bool lignePreparee_ = false;
  float xColonneSuivante_ = 0;

  std::unique_ptr<RichTextBlock> texteRichePropre_;
  std::unique_ptr<std::vector<std::string>> signetsPropres_;
  std::string dernierTitrePdf_;
  bool titrePdfEcrit_ = false;  // this report's own top outline entry
  std::shared_ptr<WatchedIniFile> registre_;
};

}  // namespace velmora
