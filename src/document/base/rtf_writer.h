// The RTF writer: accumulates the RTF text of one print job line by line while
// the report documents draw, and saves it for the Word export. Lengths given in
// millimetres become twips as round(mm x 56.7), ties to even.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/base/print_constants.h"

namespace velmora {

class Picture;

// Twips of a length in millimetres.
int Twips(double mm);

class Trtf_parseur {
 public:
  // Without text (a print that saves no Word file) the writer keeps only what
  // the layout reads back: whether anything was written, the alignment and
  // the colour. It then saves nothing.
  explicit Trtf_parseur(bool avecTexte = true);
  bool AvecTexte() const { return avecTexte_; }

  // Both replace the file whole or leave it as it was; the reason of a
  // failure, naming the file, goes to `erreur`.
  bool Enregistre(const std::string& nomFichier, std::string* erreur = nullptr);
  bool SauveFichier(const std::string& nomFichier, std::string* erreur = nullptr) const;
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
  void AppendRaw(std::string_view ligne) { Ajoute(ligne); }
  bool EstVide() const { return nbLignes_ == 0; }
  const Rcouleur& CouleurCourante() const { return couleur_; }
  int AlignementCourant() const { return alignement_; }
  // A copy of the body lines, built on demand (tests read it; printing never does).
  std::vector<std::string> Lignes() const;
  // The whole document as Enregistre writes it (lines joined by CR LF).
  std::string Document();

 private:
  struct FermeFichier {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };

  // One body line, appended to the body as it is saved (followed by CR LF).
  void Ajoute(std::string_view ligne);
  // The first two lines of the saved file: header tables, then paper and margins.
  std::pair<std::string, std::string> Preambule();
  // Calls ecrit(bytes) on the stored body, in order, without copying it whole.
  template <class F>
  bool ParcourtCorps(F&& ecrit) const;
  // The same, with each picture's placeholder replaced by its encoded group.
  template <class F>
  bool ParcourtCorpsImages(F&& ecrit) const;
  std::string MotsStyle(int bits) const;

  // A picture's line holds a placeholder until the text is written, so that
  // a preview or a PDF never pays for rasterising and encoding it.
  struct ImageEnAttente {
    std::size_t ligne;   // index of the placeholder line
    std::size_t octet;   // where that line starts in the stored body
    std::shared_ptr<const Picture> image;
    int largeurPx;
    int hauteurPx;
    std::string entete;  // the group's opening, up to the picture data
  };
  // The picture's whole group, or empty when it cannot be encoded.
  static std::string GroupeImage(const ImageEnAttente& image);

  std::string entete_;
  std::string tablePolices_;
  std::string tableCouleurs_;
  std::string fin_;
  std::string formatSection_;
  std::string formatSectionNu_;
  // The body is kept as the bytes it is saved as (lines ending in CR LF), in
  // memory up to a limit and then in an anonymous temporary file; a long
  // report makes millions of short lines. Line lengths are kept in one byte
  // each, longer ones in longues_, for Lignes().
  std::string tampon_;
  std::unique_ptr<std::FILE, FermeFichier> debordement_;
  bool debordementEchoue_ = false;
  std::vector<std::uint8_t> longueurs_;
  std::vector<std::size_t> longues_;
  std::size_t octetsDebordes_ = 0;
  std::size_t nbLignes_ = 0;
  bool avecTexte_ = true;
  bool derniereEstAccolade_ = false;
  bool derniereFinitParagraphe_ = true;  // no text since the last paragraph mark
  std::vector<ImageEnAttente> images_;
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
