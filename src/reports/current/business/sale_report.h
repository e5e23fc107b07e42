// The three sale studies of company shares, of a business sold by a
// partnership associate and of partnership shares: one driver and one body
// per chapter, the studies' differences given as a table
// (sale_report_variants.cpp).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "reports/current/business/business_frame.h"

namespace velmora {

enum class EtudeCession { Droits, Fonds, Parts };

// Which legal paragraphs follow a person's sale table.
enum class TextesCession {
  Aucun,
  Fonds,   // the business regimes, by the type of sale alone
  Droits,  // the company-share regimes, by type of sale and flat-tax option
  DroitsAnciens,  // the older layout's company-share extracts, by type of sale
};

// A paragraph of the legal texts: its text and the line feeds after it;
// `verifie`: a page check comes before it.
struct ParagrapheCession {
  bool verifie;
  const char* texte;  // a fixed text: the tables need no building at start
  int sauts;
};

// The notes whose wording differs between the layouts.
struct NotesCession {
  const char* nuePropriete;
  const char* quasiUsufruit;
  const std::array<ParagrapheCession, 4>* prixRevient;
  const char* droitsDonataires;
  // The gain chapter's notes by type of sale: the exemption (business and
  // partnership studies) and the share sale's taxation (empty: none).
  std::vector<ParagrapheCession> (*exoneration)(char regime);
  std::string (*imposition)(char regime, bool pfu);
};

// What one study changes in the shared chapters.
struct VarianteCession {
  EtudeCession etude;
  const char* classe;
  int lignesApresTitre;            // empty lines under the parameters' title
  const char* largeursInfoCouple;  // general information, couple
  const char* largeursInfoSeul;
  // The general rows: the third's, the other odd rows', the even rows'
  // styles, for a couple and for one person.
  const char* styleInfoTroisCouple;
  const char* styleInfoTroisSeul;
  const char* styleInfoImpair;
  const char* styleInfoPair;
  const char* styleInfoPersonnesCouple;  // the per-person rows of a couple
  TextesCession textes;
  bool notesDemembrement;   // the bare-ownership and quasi-usufruct notes
  bool passagePrixRevient;  // the cost-price passage on partnership shares
  // The breakdown's lines, odd and even; the seller's column alone.
  const char* styleVentilationImpair;
  const char* styleVentilationPair;
  bool ventilationCedantSeul;

  // The gain chapter: its tables' title rows ("<descriptor>|<cell>"), heading
  // rows and widths, and the text differences.
  struct TableauGain {
    std::vector<std::string> titres;
    std::vector<std::vector<std::string>> entetes;
    std::string largeurs;       // heading rows
    std::string largeursLignes; // lines
    std::string largeursFin;    // closing rows
    std::vector<int> cellules;  // the line's cell written into table cell 1, 2, ...
  };
  TableauGain historique;
  TableauGain determination;
  bool lignesBandees;          // history, determination and computation lines
  bool valeurAvecNombre;       // the acquisition sentence names the titles sold
  bool determinationSansTotal; // its closing row shows only the taxable total
  const char* styleEnLigne;    // the explanatory lines' inline style
  bool phraseExoneration;      // the exempt share under article 150-0 A
  bool noteImposition;         // the taxation note in place of the exemption note
  bool reinvestissementUni;    // plain heading cells and unbanded reinvestment lines

  // The older layout draws the styles the current one always draws (those
  // given above) only in the Talmo edition, and its banded rows, plain bands
  // and 10-point explanatory lines elsewhere; the "TBGC" and "EFHC" rows
  // only in Talmo too.
  bool talmoSeulement = false;
  // The persons are those of the second half's choice alone: without its
  // rows, none.
  bool personnesSecondeMoitie = false;
  // Breaks as the older layout makes them: where a person's part or a
  // passage starts on a new page, the title again (no "(suite)") with the
  // next outline number; elsewhere the page repeats the last entry as it is.
  bool reprisesAnciennes = false;
  // Tables 1 and 2's band in the Talmo edition; null: as the table gives it.
  const char* bandeGainTalmo = nullptr;
  // Split reinvestment totals under the amount and income columns.
  bool totauxSousLeursColonnes = false;
  // The technical note's extract without its opening line and closer set.
  bool extraitSerre = false;
  const NotesCession* notes = nullptr;  // null: the current wording
};

const VarianteCession& VarianteDeCession(EtudeCession etude);
// The row of a class of either layout; null for a class without one.
const VarianteCession* VarianteCessionDeClasse(const std::string& classe);
// A plain row of two cells, the single person's rows of every study.
extern const char kLigneSimpleCession[];

// The paragraphs of a regime ("0", "1", "2"; any other: none). The flat-tax
// option counts only for the company-share texts; the business texts of
// regime "0" only for a study dated before 2011 (the work date).
std::vector<ParagrapheCession> TextesLegauxCession(TextesCession textes, char regime, bool pfu);
// The notes of a donation before the sale.
extern const char kNoteNuePropriete[];
extern const char kNoteQuasiUsufruit[];
extern const std::array<ParagrapheCession, 4> kPassagePrixRevient;
// The gain chapter's notes: the exemption by type of sale (business and
// partnership studies), the taxation by type and flat-tax option (share
// sale), the donees' duties and the extract of the technical note.
// True from the date (AAAAMMJJ) the art. 238 quindecies thresholds became
// 500 000 and 1 000 000 euros.
bool SeuilsExonerationReleves(const std::string& date);
// The notes state the law of the study's date (the work date).
std::vector<ParagrapheCession> NoteExonerationCession(char regime);
std::string NoteImpositionCession(char regime, bool pfu);
extern const char kNoteDroitsDonataires[];
extern const std::array<ParagrapheCession, 7> kExtraitFicheTechnique;
extern const NotesCession kNotesCessionActuelles;
extern const NotesCession kNotesCessionAnciennes;

// The four chapters of a share sale study, drawn into a report of either
// layout from its row; `compteur` is the report's running outline number.
class CorpsCession {
 public:
  CorpsCession(LayoutReport& r, const VarianteCession& v, int& compteur);

  void ImprimeParametres();
  void ImprimePlusValue();
  void ImprimeVentilation();
  void ImprimeReinvestissement();

 private:
  // Whether the Talmo edition's styles apply (always in the current layout).
  bool StylesTalmo() const;
  const NotesCession& Notes() const;
  // A table's title band, plain or the Talmo edition's, with "/".
  std::string Bande() const;
  // The blank rows round a table's title band, then the band rows.
  void BandeTitre(Tsimpression& s, const std::string& largeurs, const std::string& titre) const;
  // The band rows under a table's headings and over its closing rows.
  void BandesEntete(Tsimpression& s) const;
  void BandesFin(Tsimpression& s, const std::string& largeurs) const;
  // A break that repeats the chapter's title with " (suite)".
  void SautCession(Tsimpression& s, const std::string& signet);
  void VerifiePage(Tsimpression& s, const std::string& signet, float seuil = 240);
  // A break where a part starts: the title again and the next outline
  // number in the older layout, as SautCession in the current one.
  void Reprise(Tsimpression& s, const std::string& titre, const std::string& signet);
  // The height of a paragraph written at the margins in the current font.
  float HauteurParagraphe(const Tsimpression& s, const std::string& texte) const;
  // A paragraph at the margins; one that would run into the footer starts
  // the next page.
  void Paragraphe(Tsimpression& s, const std::string& texte, const std::string& signet);
  void VerifieReprise(Tsimpression& s, const std::string& titre, const std::string& signet,
                      float seuil);
  void ImprimePersonne(Tsimpression& s, int n, const std::string& signet);
  // One reinvestment's table, full (`code` "IWSIMCESREI1") or split
  // ownership; false when the reinvestment has no rows.
  bool ImprimeReinvestissementNumero(Tsimpression& s, const std::string& code, int q,
                                     const std::string& titre);
  // One person's part of the gain chapter; false when it has no heading.
  bool ImprimePlusValuePersonne(Tsimpression& s, int n, const std::string& signet);
  void TableauGain(Tsimpression& s, const VarianteCession::TableauGain& t) const;

  void NouvelleLigne() { r_.NouvelleLigne(); }
  float PositionY() { return r_.PositionY(); }
  void AjouteSignet(const std::string& t) { r_.AjouteSignet(t); }

  LayoutReport& r_;
  const VarianteCession& variante_;
  int& CompteurSignets;
  const std::string& CleInterfa;
  const std::string& CodeDocument;
};

class RapportCession : public RapportAffaires {
 public:
  RapportCession(EtudeCession etude, const std::string& codeDocument,
                 const std::string& cleDossier, const std::string& codeClient,
                 std::vector<std::string>* signets, RichTextBlock* rich, Trtf_parseur* rtf,
                 ReportCanvas* canevas);

  void ImprimeEtude(const std::string& flags) override;
  void ImprimeParametres();
  void ImprimePlusValue();
  void ImprimeVentilation();
  void ImprimeReinvestissement();

  const VarianteCession& Variante() const { return variante_; }

 private:
  const VarianteCession& variante_;
};

class Timp_SimCess_V2 : public RapportCession {
 public:
  Timp_SimCess_V2(const std::string& codeDocument, const std::string& cleDossier,
                  const std::string& codeClient, std::vector<std::string>* signets,
                  RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas)
      : RapportCession(EtudeCession::Droits, codeDocument, cleDossier, codeClient, signets, rich,
                       rtf, canevas) {}
};

class Timp_SimCesF_V2 : public RapportCession {
 public:
  Timp_SimCesF_V2(const std::string& codeDocument, const std::string& cleDossier,
                  const std::string& codeClient, std::vector<std::string>* signets,
                  RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas)
      : RapportCession(EtudeCession::Fonds, codeDocument, cleDossier, codeClient, signets, rich,
                       rtf, canevas) {}
};

class Timp_SimCesP_V2 : public RapportCession {
 public:
  Timp_SimCesP_V2(const std::string& codeDocument, const std::string& cleDossier,
                  const std::string& codeClient, std::vector<std::string>* signets,
                  RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas)
      : RapportCession(EtudeCession::Parts, codeDocument, cleDossier, codeClient, signets, rich,
                       rtf, canevas) {}
};

}  // namespace velmora
