// What the five real-estate study reports of the older layout share: their
// driver over a chapter table per class, the reading of their rows, and the
// striped yearly tables as the older layout draws them (the Talmo edition's
// band rows and cell attributes as rows of a table of differences).
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "reports/common/older_frame.h"
#include "reports/older/realestate/study_chapters_variants.h"

namespace velmora {

// How a chapter of a study's table opens its page.
enum class PageEtudeAncienne {
  Cadre,          // the frame's new page: portrait, left 10 mm
  Portrait8,      // portrait, left 8 mm, in place of the frame's
  Paysage8,       // landscape, left 8 mm
  FiscaliteMeuble,  // the frame's, its left margin the edition's own
};

// One chapter of a study, in printing order. A chapter without its routine
// is listed on the divider and not printed: its body comes later.
struct ChapitreEtudeAncienne {
  int champ;
  std::string section;  // its line on the divider; empty: none
  std::function<void()> imprime = {};
  TestDrapeau test = TestDrapeau::Oui;
  PageEtudeAncienne page = PageEtudeAncienne::Cadre;
  // Printed only when the job holds the life-insurance comparison's rows;
  // `sectionSelonLigne`: listed on the divider only then too.
  bool selonComparaison = false;
  bool sectionSelonLigne = false;
};

// The older layout's differences by edition: the cell attributes that open
// a heading cell, the left margin of the furnished-letting taxation page.
struct EditionEtudeAncienne {
  const char* edition;           // "" for every other edition
  const char* groupeEntete;      // replaces "(T)(G90)(AG3)" and "(T)(G90)(AG7)"
  bool bandesTalmo;              // the "TBGC" and "EFHC" rows
  float margeFiscaliteMeuble;
};
const EditionEtudeAncienne& EditionEtudeCourante();

// A heading row's descriptor: one attribute group per border code ("" none,
// "1G", "1BD"...) opened by "(T)(G90)(AG<ag>)", or the edition's group;
// then the widths and alignments.
std::string DescripteurEnteteAncien(int ag, const std::vector<const char*>& bords,
                                    const std::string& largeurs, bool selonEdition = true);

// A table row from its initial text, cells parted by "\\" (" " one blank
// cell), traced as its cells.
void AjouteRangeeTexte(Tsimpression& s, const std::string& descripteur, const std::string& texte);

// The seven blank cells of the Talmo band row.
inline constexpr const char* kSeptBlancs = " \\ \\ \\ \\ \\ \\ \\";

// The band rows under a yearly table's headings.
struct BandeEnteteAncienne {
  std::string premiere = "TBG";  // or the table's own band descriptor
  std::string texte = " ";
  std::string talmo = "TBGC";
  std::string texteTalmo = kSeptBlancs;
  std::string derniere = "TBAN6";
  std::string texteDerniere = " ";
};

// A row of a study: the title rows of a yearly table.
struct RangeeEtudeAncienne {
  std::string descripteur;
  std::vector<std::string> cellules;
};

// The forecast flows of a study: the amounts of cells 1 to `colonnes`, then
// the first less the others.
struct FluxPrevisionnelsAnciens {
  const char* code;
  std::vector<RangeeEtudeAncienne> entete;
  std::string largeurs;
  int colonnes;
  int note;
};

// The household's current taxation: the year, the shares, then the amounts
// of cells 2 to `derniereCellule`.
struct FiscaliteActuelleAncienne {
  const char* code;
  std::vector<RangeeEtudeAncienne> entete;
  BandeEnteteAncienne bande;
  std::string largeurs;
  int derniereCellule;
  int decimalesParts;
  int note;  // the amounts note's table width; 0: none
  bool lignesApres;  // "TEXTE2" and two empty lines after the table
};

// The ten columns of the household's current taxation (year, shares and
// eight amounts): their widths, and their four title rows under a first
// row of `premiere`, the second in `styleTitres`.
inline constexpr const char* kColonnesFiscaliteDix = "15,15,18,18,18,18,18,18,18,18/c,c,c,c,c,c,c,c,c,c";
inline constexpr const char* kCorpsFiscaliteDix = "15,15,18,18,18,18,18,18,18,18/c,d,d,d,d,d,d,d,d,d";
std::vector<RangeeEtudeAncienne> EnteteFiscaliteDix(const std::string& premiere,
                                                    const std::string& styleTitres,
                                                    const char* prelevements);

// The current land income: the oldest study keeps its headings' attributes
// in every edition and its own wording.
struct ResultatFoncierAncien {
  const char* code;
  bool selonEdition;
  const char* premiereCellule;  // the first title row's only cell
  const char* plafond;
  const char* historiques;
  const char* revenus;  // the last column's first title
  bool bandeTalmo;
};

class EtudeImmobiliereAncienne : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  void ImprimeChapitres(const std::string& flags) override { ImprimeDocument(flags); }
  // The divider, then each chosen chapter of the class's table.
  virtual void ImprimeDocument(const std::string& flags);

  // The chapters of the class in printing order.
  virtual std::vector<ChapitreEtudeAncienne> Chapitres() = 0;

  // One row of the job by its code and first number, cut into its own
  // cells: a missing row is all blank, never the cells of another row.
  ChampsOptions LigneEtude(const std::string& code, int numero) const;
  // Every row of a code in key order, each cut into its own cells.
  std::vector<ChampsOptions> SectionEtude(const std::string& code) const;
  static ChampsOptions CellulesEtude(const std::string& texte);
  // Whether the job holds the life-insurance comparison's rows.
  bool ComparaisonPresente() const;
  // The routine of the result chapter of an option field; an empty one is
  // listed on the divider and not printed.
  virtual std::function<void()> CorpsChapitre(int champ);

  // The result chapters, each from the class's row of differences.
  void ImprimeFluxFiscaux();
  void ImprimeImposition();
  void ImprimeTresorerie();
  void ImprimeBilan();
  void ImprimeComparatifAssuranceVie();
  // The comparison's outline number: the class's row, else the report's own.
  virtual int NumeroComparatif() const;
  // The year of the tables' first row: the acquisition year of the job's
  // parameters; the study's duration in years.
  virtual int AnneeDebutResultats() const;
  virtual int DureeEtudeResultats() const;

  // The heading rows of a striped table, then its band rows.
  static void EnteteTableau(Tsimpression& s, const std::vector<RangeeEtudeAncienne>& rangees,
                            const BandeEnteteAncienne& bande = {});
  static void BandeEntete(Tsimpression& s, const BandeEnteteAncienne& bande = {});
  // A body row, "L1/" on an even stripe and "L2/" on an odd one; the stripe
  // goes up.
  static void RangeeRayee(Tsimpression& s, int& bande, const std::string& largeurs,
                          const std::vector<std::string>& cellules);
  // The closing rows; the last one ("FBG") with or without its blank text,
  // or `fermetureSeule`: "FBG/" alone, the engine keeping the widths.
  static void FinTableau(Tsimpression& s, const std::string& largeurs,
                         const std::vector<std::string>& totaux, bool fermetureVide,
                         bool fermetureSeule = false);

 protected:
  // A parameter line: label, ":" and value.
  static void LigneParametre(Tsimpression& s, const std::string& descripteur,
                             const std::string& libelle, const std::string& valeur);
  // The tables several studies print alike, from `premiereAnnee`; `bande`
  // the stripe they run on.
  void ImprimeFluxAnciens(Tsimpression& s, const FluxPrevisionnelsAnciens& f, int premiereAnnee,
                          int& bande);
  void ImprimeFiscaliteAncienne(Tsimpression& s, const FiscaliteActuelleAncienne& f,
                                int premiereAnnee);
  void ImprimeResultatFoncierAncien(Tsimpression& s, const ResultatFoncierAncien& r,
                                    int premiereAnnee);
  // A result chapter's opening: its outline entry right after the bottom
  // limit, then `style` and `lignes` empty lines.
  void OuvreResultat(Tsimpression& s, const std::string& titre, const std::string& signet,
                     int numero, float limiteBas, const std::string& style, int lignes,
                     bool mentionAvantEntete = false);
  // The height a chart needs with `lignes` lines of heading above it: a
  // chart that would run into the footer goes to the next page.
  float HauteurGrapheAncien(int lignes) const {
    return static_cast<float>(lignes * Canevas->LineHeight()) + 60;
  }
  // A heading inside the chapter ("TITRE GRAPHE") and `lignes` empty lines.
  void IntertitreAncien(Tsimpression& s, const std::string& texte, int lignes);
  // A page of the chapter: header, mention, title, the 230 mm limit, the
  // outline entry, then `style` and `lignes` empty lines.
  void OuvrePageParametres(Tsimpression& s, const std::string& titre, int numero,
                           const std::string& style, int lignes);
  // The chapter's end mention, the frame's new page and the page again.
  void SuitePageParametres(Tsimpression& s, const std::string& titre, int numero,
                           const std::string& style, int lignes);

 private:
  std::function<void()> PageDeChapitre(PageEtudeAncienne page);
  // A result chapter's opening, its yearly table (false: the job has no
  // row), the amounts note and its remarks.
  void OuvreChapitreResultat(Tsimpression& s, const ChapitreResultatAncien& c);
  // `fluxFiscaux`: a new centred table, closed with its widths, landscape
  // continuation pages when `paysage`.
  bool ImprimeTableauResultat(Tsimpression& s, const ChapitreResultatAncien& c, bool fluxFiscaux,
                              bool paysage);
  void ImprimeRemarquesResultat(Tsimpression& s, const ChapitreResultatAncien& c);
  // The height the remarks take at the current line height (mm).
  float HauteurRemarquesResultat(const ChapitreResultatAncien& c) const;
  // The study result's sentences under its table.
  void ConclusionBilan(Tsimpression& s, const BilanAncien& b, const ChampsOptions& resultat,
                       double recettes, double depenses);
  // The cash chapter's endings.
  void ImprimeApportsTresorerie(Tsimpression& s, const TresorerieAncienne& t,
                                const std::string& codeParametres, double flux);
  void ImprimeGrapheTresorerie(Tsimpression& s, const TresorerieAncienne& t,
                               const std::vector<double>& flux);
};

// The text of a parameter: its blanks at both ends and inner runs trimmed
// (mode 3), or at the right only (mode 2).
std::string CelluleEtude(const std::string& cellule, int mode = 3);
// A cell as a real and as a whole number (0 when it is none).
double ReelEtude(const std::string& cellule);
int EntierEtude(const std::string& cellule);
// The year of an AAAAMMJJ date cell (its first four characters).
int AnneeEtude(const std::string& cellule);

}  // namespace velmora
