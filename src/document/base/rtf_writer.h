// The RTF writer: accumulates the RTF text of one print job line by line while
// the report documents draw, and saves it for the Word export. Lengths given in
// millimetres become twips as round(mm x 56.7), ties to even.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/base/print_constants.h"
#include "platform/canvas/canvas_page.h"

namespace velmora {

class Picture;

// Twips of a length in millimetres.
int Twips(double mm);

// A field of a header or footer line, "<%name;arg...%>": its text, its parts
// (at most ten) and its name upper-cased.
struct ChampLigne {
  std::string texte;
  std::vector<std::string> parties;
  std::string nom;
};
// Walks a header or footer line: each piece of plain text and each field, in
// their order.
void ParcourtChamps(const std::string& texte, const std::function<void(const std::string&)>& morceau,
                    const std::function<void(const ChampLigne&)>& champ);
// What "<%page;-1%>" does to the text before it: takes off its separator.
void EnleveSeparateurChamp(std::string& s);

// A header or footer line in RTF: its text escaped, its page, page-count and
// date fields ("<%page%>", "<%nbpage;-1%>", "<%date%>"...) as Word fields.
std::string ChampsRtf(const std::string& texte);

// What a layout keeps of the Word text.
enum class TexteWord {
  // Only what the layout reads back: whether anything was written, the
  // alignment and the colour. Nothing can be saved.
  Sans,
  // The text, ready to be saved.
  Avec,
  // As Sans, plus a compact record of the calls (texts copied as given,
  // nothing formatted), which Rejoue turns into the text when a Word file is
  // asked for after all, without laying the pages out again.
  Journal,
};

class Trtf_parseur {
 public:
  explicit Trtf_parseur(bool avecTexte = true);
  explicit Trtf_parseur(TexteWord mode);
  Trtf_parseur(Trtf_parseur&&) noexcept;
  Trtf_parseur& operator=(Trtf_parseur&&) noexcept;
  ~Trtf_parseur();
  bool AvecTexte() const { return avecTexte_; }
  bool Journalise() const { return journal_ != nullptr; }
  // Makes `cible` (a writer with text, as new) hold what it would hold had
  // the layout recorded here written into it. False when the record could
  // not be read back whole (its temporary file failed): `cible` is then
  // incomplete.
  bool Rejoue(Trtf_parseur& cible) const;
  // Bytes the record holds, pictures aside.
  std::size_t TailleJournal() const;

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
  void FixeRetraitGauche(int mm);
  void FixeRetraitDroit(int mm);
  void FixeRetraitPremiereLigne(int mm);
  void AjouteDrapeau(const std::string& texte);
  // A header or footer line with its fields (see ChampsRtf).
  void EcritLigneChamps(const std::string& texte);

  void DebutLigne();
  void DefinitCellule(const Rcouleur& fond, const Rcouleur& trait, int ombrage,
                      double largeur, int largeurBordure, int bordures);
  void DebutCellule();
  // A cell's text, aligned 2 right, 3 centred, 4 justified, else left; the
  // "¤" marks the canvas uses are left out.
  void EcritCellule(int alignement, const std::string& texte);
  void FinLigne();
  void FinTableau() {}

  // A section on a page of its own. One that says nothing (see FixeRole) is
  // left out: from its break on, its lines are held and written only with
  // the first text, table cell or picture of its body; the next section
  // break, or the end of the text, finds them still held and drops them.
  // The job's first section is always written.
  void NouvelleSection(int haut, int bas, int gauche, int droite, bool paysage);
  // What the text written from now on is part of, as on the canvas: only a
  // role that says something (RoleSaysSomething) speaks for its section.
  void FixeRole(ItemRole role);
  // A header's or footer's group, whose text never speaks for its section.
  void DebutZone();
  void FinZone();
  // The current section stands on its own however little it holds (a cover,
  // a divider): what it held is written now.
  void GardeSection();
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
  void AppendRaw(std::string_view ligne);
  bool EstVide() const { return nbLignes_ == 0; }
  const Rcouleur& CouleurCourante() const { return couleur_; }
  int AlignementCourant() const { return alignement_; }
  // A copy of the body lines, built on demand (tests read it; printing never does).
  std::vector<std::string> Lignes() const;
  // The whole document as Enregistre writes it (lines joined by CR LF).
  std::string Document();
  // The text's pictures in their order: the picture, the pixel size its PNG
  // file is made at, and its group's opening as the file writes it.
  struct ImageDuTexte {
    std::shared_ptr<const Picture> image;
    int largeurPx;
    int hauteurPx;
    std::string entete;
  };
  std::vector<ImageDuTexte> Images() const;

 private:
  struct Journal;
  struct FermeFichier {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  // The body's bytes, which take millions of short pieces: each is copied
  // in place, without the checks a string makes around every append.
  class Octets {
   public:
    Octets() = default;
    Octets(Octets&& autre) noexcept;
    Octets& operator=(Octets&& autre) noexcept;
    // Inlined where it is called, so that a piece of known length is copied
    // as such.
    [[gnu::always_inline]] void append(const char* s, std::size_t n) {
      if (n > capacite_ - taille_) Agrandit(n);
      if (n > 0) std::memcpy(donnees_.get() + taille_, s, n);
      taille_ += n;
    }
    [[gnu::always_inline]] Octets& operator+=(std::string_view s) {
      append(s.data(), s.size());
      return *this;
    }
    std::size_t size() const { return taille_; }
    std::size_t capacity() const { return capacite_; }
    const char* data() const { return donnees_.get(); }
    void reserve(std::size_t n);
    void clear() { taille_ = 0; }

   private:
    // Room for n more bytes.
    void Agrandit(std::size_t n);
    std::unique_ptr<char[]> donnees_;
    std::size_t taille_ = 0;
    std::size_t capacite_ = 0;
  };

  // One body line, appended to the body as it is saved (followed by CR LF).
  void Ajoute(std::string_view ligne);
  // What the last line written tells the column breaks.
  void NoteDerniereLigne(std::string_view ligne);
  // The same, the line written straight into the body by ecrit(body).
  template <class F>
  void AjouteFait(F&& ecrit);
  // Where the next line starts in the body, room made for it.
  std::size_t OuvreLigne();
  // Ends the line written into the body since `debut`.
  void FermeLigne(std::size_t debut);
  // The first two lines of the saved file: header tables, then paper and margins.
  std::pair<std::string, std::string> Preambule();
  // Calls ecrit(bytes) on the stored body, in order, without copying it whole.
  template <class F>
  bool ParcourtCorps(F&& ecrit) const;
  // The same, with each picture's placeholder replaced by its encoded group.
  template <class F>
  bool ParcourtCorpsImages(F&& ecrit) const;
  void RemplitTableCouleurs();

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

  // A section whose body has said nothing yet: its lines as they will be
  // written (each followed by CR LF), their pictures numbered within it, and
  // what its break changed, given back when it is dropped.
  struct SectionEnAttente {
    Octets octets;
    std::vector<std::size_t> longueurs;
    std::vector<ImageEnAttente> images;
    int largeurPapier = 0, hauteurPapier = 0;
    int profondeur = 0;  // groups opened and not yet closed
    bool derniereEstAccolade = false, derniereFinitParagraphe = true;
  };
  // The held section goes into the body, in its place.
  void EcritSectionEnAttente();
  // The held section is left out.
  void LaisseSectionEnAttente();
  // Whether the text written now speaks for its section.
  bool Parle() const { return RoleSaysSomething(role_) && !zone_; }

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
  Octets tampon_;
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
  std::unique_ptr<Journal> journal_;
  std::string codePolice_;  // all a paragraph line reads of the current font
  int taille_ = 0;
  int retraitDroit_ = 0, retraitGauche_ = 0, retraitPremiereLigne_ = 0;
  Rcouleur couleur_;
  int alignement_ = 1;
  bool premiereCellule_ = false;
  float bordDroit_ = 0;
  bool margesNonFixees_ = true;
  int margeDroite_ = 0, margeGauche_ = 0, margeHaut_ = 0, margeBas_ = 0;
  int largeurPapier_ = 11907, hauteurPapier_ = 16840;
  int style_ = 0;
  bool sectionOuverte_ = false;
  std::optional<SectionEnAttente> attente_;
  ItemRole role_ = ItemRole::Body;
  bool zone_ = false;
  // The font last looked up in the font table, which only grows: the same
  // font again is in it.
  std::string derniereTablePolice_;
  // The last paragraph line made and what it was made of: the cells of a
  // table mostly repeat it.
  struct LigneParagraphe {
    std::string police, couleur;
    int taille = -1, alignement = -1, style = -1, droit = 0, gauche = 0, premiere = 0;
    std::string ligne;
  };
  LigneParagraphe dernierParagraphe_;
};

}  // namespace velmora
