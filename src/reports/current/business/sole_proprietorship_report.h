// The study of the transfer of a sole proprietorship, sold ("IMPCESSEI") or
// given ("IMPCESSEIG"): one class for both, the donation told by its job's
// rows. The chapters live in this unit and its three companions
// (buildings, detail, balance).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "reports/current/business/business_frame.h"

namespace velmora {

// A section of the donation's fixed text: its heading and its paragraphs,
// each followed by a line feed, "" for one more.
struct SectionGeneralitesEI {
  const char* titre;
  std::vector<const char*> paragraphes;
};
// The current layout's sections.
const std::array<SectionGeneralitesEI, 4>& SectionsGeneralitesEI();

// Where one layout or edition draws the study's chapters otherwise.
struct VarianteCessionEI {
  // The inline fonts, before their attributes: the chapters' text, the
  // buildings' rule and the donee's line of the donation's cost.
  const char* police;
  const char* policeNote;
  const char* policeBeneficiaire;
  // The professional gains' table: its first column (mm), and its heading,
  // element and total rows as shaded rows of cell attributes, the elements
  // banded, in place of the line styles.
  int premiereColonne;
  bool rangeesCouleur;
  // The table centred, the band under its long-term heading left to the
  // first group's own and two bands before its total.
  bool tableauCentre;
  // Empty lines after that chapter's opening.
  int lignesPlusValues;
  // The other tables in the older layout's own rows: shaded titles, rows
  // banded by a counter, thin rows around spacers and sub-headings, and
  // none of the Talmo edition's band rows.
  bool bandes;
  // The donation's fixed text.
  const std::array<SectionGeneralitesEI, 4>& (*generalites)();
};

extern const VarianteCessionEI kCessionEICourante;
// The older layout's, by the edition.
const VarianteCessionEI& VarianteCessionEIAncienne();

// The chapters of the study, drawn into a report of either layout;
// `gratuite`: a donation.
class CorpsCessionEI {
 public:
  CorpsCessionEI(LayoutReport& r, bool gratuite, const VarianteCessionEI& v = kCessionEICourante);

  void ImprimeGeneralites();
  void ImprimePlusValuesPro();
  void ImprimeImmobilier();
  void ImprimeDetailCalcul();
  void ImprimeDetailCession();
  void ImprimeCoutDonation();
  void ImprimeReinvestissement();

 private:
  // Header and footer, mention, title, 240 mm limit and the outline entry.
  void OuvreChapitreEI(Tsimpression& s, const std::string& chapitre, const std::string& signet,
                       int numero);
  // A row group, each row's text trimmed and cut at ",".
  std::vector<CellulesAffaires> GroupeEI(const std::string& code) const;
  // The row of a code, trimmed and cut; empty cells when missing.
  CellulesAffaires UniqueEI(const std::string& code) const;
  // The trimmed text of a single row; `defaut` when it is missing.
  std::string TexteEI(const std::string& code, const std::string& defaut = "") const;
  // A table's plain row, or with bands its band for counter k (G94 odd).
  std::string LigneEI(int k) const;
  // A table's opening with its title band, and its closing with the total.
  void OuvreTableauEI(Tsimpression& s, const std::string& largeurs, const std::string& titre) const;
  void FermeTableauEI(Tsimpression& s, const std::string& largeurs,
                      const std::vector<std::string>& total) const;
  // The buildings' tables: the band rows under the headings, and the
  // blank rows before the closing.
  void BandesEI(Tsimpression& s) const;
  void FinsBlanchesEI(Tsimpression& s, const std::string& largeurs) const;

  LecteurAffaires Lignes() const { return LecteurAffaires(r_.CleInterfa); }
  void NouvelleLigne() { r_.NouvelleLigne(); }
  float PositionY() { return r_.PositionY(); }
  void AjouteSignet(const std::string& t) { r_.AjouteSignet(t); }
  void FermeChapitre() { r_.FermeChapitre(); }

  LayoutReport& r_;
  const VarianteCessionEI& v_;
  const bool TransmissionGratuite;
  const std::string& CodeDocument;
};

class Timp_SimCessEI_V2 : public RapportAffaires {
 public:
  Timp_SimCessEI_V2(const std::string& codeDocument, const std::string& cleDossier,
                    const std::string& codeClient, std::vector<std::string>* signets,
                    RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  void ImprimeEtude(const std::string& flags) override;
  void ImprimeGeneralites();
  void ImprimePlusValuesPro();
  void ImprimeImmobilier();
  void ImprimeDetailCalcul();
  void ImprimeDetailCession();
  void ImprimeCoutDonation();
  void ImprimeReinvestissement();

  // Set by the driver before the first page: a donation job.
  bool TransmissionGratuite = false;

  // The flags of a sale get "N" at field 4 (its outline has no
  // "Généralités"): fields 4 to 61 move one on, the last field stays.
  static void InsereGeneralitesVente(Drapeaux& drapeaux);

 private:
  CorpsCessionEI Corps() { return CorpsCessionEI(*this, TransmissionGratuite); }

};

// The style attribute a balance line may carry into its third cell: only
// those a line style knows ("G", "I", "S", "N"); anything else, none.
std::string AttributLigneSolde(const std::string& cellule);

// A row's text with its leading and trailing blanks removed (inner runs kept).
std::string RogneEI(const std::string& texte);
// A row cut at "," into at most `maximum` cells, as printed: the producer's
// decimal points become commas (it cannot write a comma inside a cell).
CellulesAffaires CellulesEI(const std::string& texte, int maximum = kCellulesAffaires);
// The plain line style of the study's tables.
inline constexpr char kLigneEI[] = "(L)(B0)(R9)()(RTF_NOIR)/";
// The older layout's thin row around spacers and sub-headings.
inline constexpr char kFineEI[] = "(L)(G100)(T6)()(RTF_NOIR)/";

// Amounts of this study: "" when they round to 0.
std::string MontantEI(const std::string& texte, bool devise = false);

}  // namespace velmora
