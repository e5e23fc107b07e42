// The style and table layer every report draws through: report fonts, named
// and inline styles ("TEXTE1", "S::POLICE:05,TAILLE:09,GRAS"), word-wrapped
// paragraphs, table rows by row style ("THG/70,25/c,c"), page elements
// ("TITRE", "SAUT", "GARDE", "INTERCALAIRE"...), page breaks with the chapter
// title carried over, page headers and footers.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/base/report_document.h"
#include "document/tables/table.h"

namespace velmora {

// Where a cover text ("GARDE", "GARDE2") holds what the current look prints;
// -1: the text has no such field. Each kind of cover orders its fields its
// own way, so the report that builds the text says which layout it follows.
struct DispositionGarde {
  int titre = -1;  // above the addressee; -1: the dossier heading stands for it
  int destinataire = 1;
  int dateEtude = 16, dateSituation = 17, conseiller = 18;
  // The first of three fields read instead when the study date's is blank.
  int repli = 12;
  // Without dates, this field (the study's "realised on ..., by ..." line)
  // closes the page alone.
  int ligneEtude = -1;
};
// The wealth review's: 15 fields with the dates at 12 to 14, or 19 with them
// at 16 to 18.
inline constexpr DispositionGarde kGardeDossier{};

class Tsimpression : public TTableau {
 public:
  static constexpr int kModelesLigne = 14;

  explicit Tsimpression(Timp_rtf_document* document);

  // Registers Arial, Times New Roman, Arial Narrow, Wingdings and Calibri as
  // the document's fonts 1 to 5; answers the last registration's result.
  unsigned char ChargePolices();

  void AppliqueStyle(const std::string& nom);
  void ComposeStyle(const std::string& nom, const std::string& extra);
  void EcritTexte(const std::string& texte, float x, const std::string& style, int tabulation);
  // The n-th line (from 1) of a text wrapped at a width in mm with the
  // canvas font; empty for n < 1 or past the end.
  std::string ExtraitLigne(const std::string& texte, float largeur, int n) const;
  void GereColonnes(const std::string& commande, const std::string& nombres);
  // "$" and six hexadecimal digits: the colour of chart series n.
  std::string CouleurGraphe(int n) const;

  // Rows, cells and page elements.
  void AjouteLigne(const std::string& descripteur, const std::string& textes);
  void EcritCelluleLigne(int n, const std::string& texte) { EcritCellule(n, texte); }
  Tsimpression& NouveauTableau();
  void DefinitModeleLigne(const std::string& nom, const std::string& descripteur);
  void ImprimeElement(const std::string& motCle, const std::string& parametres);
  void SautPage(bool repeteTitre, bool paysage, float gauche, float haut) override;
  void EcritEntetePied(const std::string& modes);
  void ImprimeTitreChapitre(const std::string& titre);
  void ImprimePuce(const std::string& texte);

  // Cover and divider pages.
  void ImprimeGarde(const std::string& parametres);
  void ImprimeGarde2(const std::string& parametres);
  void ImprimeIntercalaire(const std::string& parametres);
  void ImprimeIntercalairePlus(const std::string& parametres);
  void ImprimeIntercalaireMintlex1(const std::string& parametres);
  void ImprimeIntercalaireMintlex2(const std::string& parametres);
  // The field layout of the next cover texts.
  DispositionGarde Garde = kGardeDossier;

  // Applied state: what the document was given last through this layer.
  int StyleApplique = 0;
  int AlignementApplique = 1;
  int TailleAppliquee = 0;
  int PoliceAppliquee = 0;
  int XCreation = 0, YCreation = 0;
  float DebutParagraphe = 0;
  std::string TitreChapitreCourant;
  std::string SectionCourante;
  std::string StyleCourant;
  std::array<std::pair<std::string, std::string>, kModelesLigne> ModelesLigne;
  std::string StyleLigneMemorise, LargeursMemorisees, AlignementsMemorises;

 private:
  void AppliqueStyleEnLigne(const std::string& texte);
  void ImprimeParagrapheGauche(const std::string& texte);
  std::string CoupeALargeur(const std::string& texte, double largeur) const;
  // The older family's canvas drawings leave no style applied.
  void ReinitialiseEtatApplique();
  std::string NomCouleurTheme() const;
  // The logo file (a Windows path) fitted into 32 x 21 mm at a position of
  // InsereImage; nothing drawn when it is missing, the lines still advance.
  void DessineLogo(const std::string& fichier, float position, int lignesApres);
  // The installation's logo setting (PARAM.DTA, LOGO).
  std::string LogoInstallation();

  // Pieces of the cover and divider pages.
  void SautLignes(int n);
  void SautLignesCanevas(int n);
  void TexteOuLigne(const std::string& texte, float x);
  void LignesFinales(const std::string& date, const std::string& situation,
                     const std::string& conseiller);
  // The closing lines of a current-look cover from the fields `Garde` names.
  void LignesFinalesGarde(const std::vector<std::string>& p);
  void EnTeteDossier(const char* colonnes, const char* ligne1, const char* ligne2,
                     const std::string& logo, int positionLogo, int lignesAvant);
  // A cover page of the edition or of the current layout, by its row in the
  // table of their differences.
  void GardeActuelle(int variante, const std::vector<std::string>& p);
  void CarresEtTitre(const std::array<double, 3>& gauches, double cote, int lignesEntre,
                     double xTitre, double taille, const std::string& titre,
                     const std::string& titreSuite);
  void FormesGardeRtf(int droite, int bas, int taille, const std::string& titre);
  void ModeleRtfIntercalaire(const std::string& titre, bool deuxBlocs);
  void ImageIntercalaire();
  void EntreesIntercalaire(const std::vector<std::string>& entrees, float x);
  void CarresPuces(int taille);

  std::vector<Tpolice> polices_;
  // PARAM.DTA, read again only when it changed: the logo is asked for on
  // every page.
  std::shared_ptr<WatchedIniFile> paramDta_;
  std::string dossierParamDta_;
  // The last logo drawn, found on disk once per document: its name and
  // program folder, its size and picture.
  struct LogoTrouve {
    std::string fichier, dossier;
    std::array<int, 2> taille{};
    PicturePtr image;
  };
  std::optional<LogoTrouve> logo_;
};

}  // namespace velmora
