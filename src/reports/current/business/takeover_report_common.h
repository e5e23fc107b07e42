// What the takeover reports by natural persons and by the family share: the
// driver's opening, the chapter opening, the bordered table's head and foot,
// the target's table and the cut of a row with cells numbered from 1.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "reports/current/business/business_frame.h"

namespace velmora {

// What a layout changes in the takeover studies' chapter bodies: one row per
// class (takeover_variants.cpp).
struct VarianteReprise {
  const char* classe;
  // The edition's mention under each chapter's header and after a page
  // break inside a chapter.
  bool mentionEdition;
  // The schedule's totals row shows the instalments' total under "Remb.".
  bool totalEcheances;
  // A table's total adds its amounts as printed, decimals included; false:
  // an amount that is not a whole number counts 0.
  bool totauxAffiches;
  // The BIC detail: the mark-up's heading follows the law of the table's
  // first year (false: "125%"), and the taxable profit is the gross profit
  // plus the mark-up as printed (false: less, both whole).
  bool majorationSelonAnnee;
  bool imposableSomme;
};
// The row of a class; null for a class without one.
const VarianteReprise* VarianteRepriseDeClasse(const std::string& classe);

// How the holding studies total their buyers' table.
enum class TotauxAcquereurs {
  SommesPourcent,  // the columns' sums, the shares with four decimals and " %"
  SommesEntieres,  // the columns' sums, whole and grouped by three digits
  LigneGenerale,   // the summary row's own totals (its cells 11 and 12)
};

// What a layout changes in the holding studies' chapter bodies beyond the
// takeovers' common row: one row per class (takeover_variants.cpp).
struct VarianteRepriseHolding {
  const char* classe;
  // The integration's yearly tables of the target and the holding number
  // their years "Année k" (false: k alone).
  bool anneeEnClair;
  // The premium's target table: its headings on the widths of the body rows
  // (false: the headings keep the table without the premium's last width).
  bool entetesPrimeSurCorps;
  TotauxAcquereurs totaux;
};
const VarianteRepriseHolding* VarianteRepriseHoldingDeClasse(const std::string& classe);

// A row's text with its control characters turned to blanks: a page has no
// use for them and a reader of the RTF none either.
std::string SansControlesReprise(std::string texte);

// A row's text, its blanks reduced, cut at "," into at most `maximum` cells
// numbered from `premier`; a cell the cut does not reach is empty, so a
// short row never shows an earlier row's values.
class CellulesReprise {
 public:
  CellulesReprise() = default;
  CellulesReprise(const std::string& texte, int maximum, int premier = 1);
  const std::string& operator[](int n) const;

 private:
  std::vector<std::string> cellules_;
  int premier_ = 1;
};

// The driver up to the chapters: fonts, the dossier's client, the flags,
// the "IMP_" entry, the cover page unless field 2 is "N", the divider page
// (only when field 3 is exactly "O" with `intercalaireSurOui`, its own test
// otherwise). A cover without an outline number of its own is entered as
// the study's first.
RapportAffaires::Drapeaux DebutReprise(RapportAffaires& r, const std::string& flags,
                                       bool intercalaireSurOui = false);

// A chapter's header, title, outline entry ("<signet>;<code>;<numero>"),
// 260 mm limit, then `style` (none when empty) and `sauts` line feeds; the
// edition's mention after the header unless `mentionEdition` is false.
void OuvreChapitreReprise(LayoutReport& r, Tsimpression& s, const std::string& titre,
                          const std::string& signet, int numero, int sauts = 3,
                          const char* style = "TITRE GRAPHE", bool mentionEdition = true);

// A new centred table: its top row on `w`, then its title over
// `largeurTitre` mm.
void OuvreTableauReprise(Tsimpression& s, const std::string& w, const std::string& titre,
                         int largeurTitre);
// The bands under a table's headings ("TBG", "TBGC", "TBAN6").
void BandesReprise(Tsimpression& s);
// The closing rows on `w` ("EFHC" without it when `efhcSansLargeurs`), the
// "FMG" row holding `pied`, then "FBG" with no cell.
void FermeTableauReprise(Tsimpression& s, const std::string& w, bool efhcSansLargeurs,
                         const std::vector<std::string>& pied = {" "});
// "L2" for the odd rows counted from 1, "L1" for the even ones.
const char* StyleLigneReprise(int k);

// "INFORMATIONS RELATIVES A LA SOCIETE CIBLE": a label and a value a row,
// in alternate styles from "L1".
void TableauCibleReprise(Tsimpression& s,
                         const std::vector<std::pair<std::string, std::string>>& lignes);

// A page break repeating the chapter's title past `seuil` mm, with the
// edition's mention when the layout prints it.
bool SautReprise(LayoutReport& r, Tsimpression& s, float seuil, const VarianteReprise& v);

// A paragraph with no tab position; `n` line feeds.
void ParagrapheReprise(Tsimpression& s, const std::string& texte);
void SautsReprise(LayoutReport& r, int n);

// Amounts added across rows: every blank removed, a non-number counting 0.
long long MontantReprise(const std::string& cellule);
std::string TotalReprise(long long total);
// An amount added as the layout's row says: as printed, or whole only.
double MontantRepriseSelon(const VarianteReprise& v, const std::string& cellule);
// A total written with no decimals and thousands separated.
std::string TotalRepriseReel(double total);

}  // namespace velmora
