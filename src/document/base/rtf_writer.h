// The RTF writer: accumulates the RTF text of one print job line by line while
// the report documents draw, and saves it for the Word export. Lengths given in
// millimetres become twips as round(mm x 56.7), ties to even.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "document/base/print_constants.h"

namespace velmora {

class Picture;

// Twips of a length in millimetres.
int Twips(double mm);

class Trtf_parseur {
 public:
  Trtf_parseur();

  bool Enregistre(const std::string& nomFichier);
  bool SauveFichier(const std::string& nomFichier) const;
  void ReinitEntete();
  void CompleteTableCouleurs();

  void FixeCouleur(const Rcouleur& couleur);
  void FixePolice(const Rpolice& police);
  void AjouteTablePolices(const Rpolice& police);
  void FixeTaille(int points);
  void FixeStyle(int bits);

  void FixeParagraphe(int alignement);
  void EcritTexte(const std::string& texte);
  void NouveauParagraphe();
  void Tabulation(double x, int type);
  void FixeRetraitGauche(int mm) { retraitGauche_ = mm; }
  void FixeRetraitDroit(int mm) { retraitDroit_ = mm; }
  void FixeRetraitPremiereLigne(int mm) { retraitPremiereLigne_ = mm; }
  void AjouteDrapeau(const std::string& texte);

  void DebutLigne();
  void DefinitCellule(const Rcouleur& fond, const Rcouleur& trait, int ombrage,
                      double largeur, int largeurBordure, int bordures);
  void DebutCellule();
  void FinLigne();
  void FinTableau() {}

  void NouvelleSection(int haut, int bas, int gauche, int droite, bool paysage);
  void FixeMargesDocument(int haut, int bas, int droite, int gauche);
  void DebutSectionColonnes();
  void DefinitColonnes(double largeurGauche, double largeurDroite, double espace);
  void OuvreGroupe();
  void ColonneSuivante();
  void FinSectionColonnes();
  void RepriseSection();
  // position: 1 left, 2 right, 3 centred; with offsetPlacement the picture
  // follows a left tab stop at xTwips. No picture: nothing is written.
  void InsereImage(int xTwips, int largeurCentiemes, bool placementDecale, int position,
                   const std::shared_ptr<const Picture>& image, int hauteurCentiemes);
  // Called by one older report after it turns the page; writes nothing.
  void ChangeOrientationPage() {}

  // Our own helpers: a line of control words made by the document engine
  // itself (fields, header groups), the state the document reads back, and the
  // lines for tests.
  void AppendRaw(const std::string& ligne) { lignes_.push_back(ligne); }
  void AppendRaw(std::string&& ligne) { lignes_.push_back(std::move(ligne)); }
  bool EstVide() const { return lignes_.empty(); }
  const Rcouleur& CouleurCourante() const { return couleur_; }
  int AlignementCourant() const { return alignement_; }
  const std::vector<std::string>& Lignes() const { return lignes_; }
  // The whole document as Enregistre writes it (lines joined by CR LF).
  std::string Document();

 private:
  std::vector<std::string> Assemble();
  std::string MotsStyle(int bits) const;

  std::string entete_;
  std::string tablePolices_;
  std::string tableCouleurs_;
  std::string fin_;
  std::string formatSection_;
  std::string formatSectionNu_;
  std::vector<std::string> lignes_;
  Rpolice police_;
  int taille_ = 0;
  int retraitDroit_ = 0, retraitGauche_ = 0, retraitPremiereLigne_ = 0;
  Rcouleur couleur_;
  int alignement_ = 1;
  Rcouleur fondCellule_, traitCellule_;
  int bordures_ = 0;
  int largeurBordure_ = 0;
  double largeurCellule_ = 0;
  bool premiereCellule_ = false;
  int ombrage_ = 0;
  float bordDroit_ = 0;
  bool margesNonFixees_ = true;
  int margeDroite_ = 0, margeGauche_ = 0, margeHaut_ = 0, margeBas_ = 0;
  int largeurPapier_ = 11907, hauteurPapier_ = 16840;
  int style_ = 0;
  bool sectionOuverte_ = false;
};

}  // namespace velmora
