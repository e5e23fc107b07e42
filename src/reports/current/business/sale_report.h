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
};

const VarianteCession& VarianteDeCession(EtudeCession etude);
// A plain row of two cells, the single person's rows of every study.
extern const char kLigneSimpleCession[];

// A paragraph of the legal texts: its text and the line feeds after it;
// `verifie`: a page check comes before it.
struct ParagrapheCession {
  bool verifie;
  std::string texte;
  int sauts;
};
// The paragraphs of a regime ("0", "1", "2"; any other: none). The flat-tax
// option counts only for the company-share texts.
std::vector<ParagrapheCession> TextesLegauxCession(TextesCession textes, char regime, bool pfu);
// The notes of a donation before the sale.
extern const char kNoteNuePropriete[];
extern const char kNoteQuasiUsufruit[];
extern const std::array<ParagrapheCession, 4> kPassagePrixRevient;
// The gain chapter's notes: the exemption by type of sale (business and
// partnership studies), the taxation by type and flat-tax option (share
// sale), the donees' duties and the extract of the technical note.
std::vector<ParagrapheCession> NoteExonerationCession(char regime);
std::string NoteImpositionCession(char regime, bool pfu);
extern const char kNoteDroitsDonataires[];
extern const std::vector<ParagrapheCession> kExtraitFicheTechnique;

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
  // A break inside a chapter: the title again with " (suite)" and the next
  // outline number, tables breaking at 240 mm.
  void SautCession(Tsimpression& s, const std::string& signet);
  void VerifiePage(Tsimpression& s, const std::string& signet, float seuil = 240);
  void ImprimePersonne(Tsimpression& s, int n, const std::string& signet);
  // One reinvestment's table, full (`code` "IWSIMCESREI1") or split
  // ownership; false when the reinvestment has no rows.
  bool ImprimeReinvestissementNumero(Tsimpression& s, const std::string& code, int q,
                                     const std::string& titre);
  // One person's part of the gain chapter; false when it has no heading.
  bool ImprimePlusValuePersonne(Tsimpression& s, int n, const std::string& signet);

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
