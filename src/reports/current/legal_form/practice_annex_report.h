// The annex of the practice run alone, in the four transformation studies of
// both layouts: year by year the tax and budget calculations, the cumulated
// charges and the social charges by scheme, each table followed by the notes
// on its numbered columns. One design; a variants row per class says what
// differs. The social-charges table and the rate headings serve the
// company's annex as well.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/settings/edition.h"
#include "reports/common/layout_frame.h"
#include "reports/current/legal_form/company_setup_report.h"

namespace velmora {

// The rate headings of an annex follow the law of the study's first year
// (the year of its first yearly row).
// A corporate-tax rate as the headings print it: "15", "33,33", "26,5".
std::string TauxAnnexe(double taux);
// The normal corporate-tax rate of the year, with the higher rate above its
// bracket where there is one: "25 %", "28 % (33,33 %)", "33,33 %".
std::string EnteteTauxNormalAnnexe(int annee);
// The note on the net profit: "= Bénéfice brut - IS à 15 % - IS à 25 %".
std::string NoteBeneficeNetAnnexe(int annee);

// The social-charges table's sixteen columns: year, base, the three pension
// schemes and their total, provident cover, health insurance, family
// allowances and the overall total, with 1 mm gaps.
inline constexpr const char* kLargeursChargesSociales =
    "/16,1,16,1,16,16,16,16,1,16,1,16,1,16,1,16/c,c,c,c,c,c,c,c,c,c,c,c,c,c,c,c";

// Pieces the annexes' tables share: `n` new lines; the notes after a table
// at the left margin, a row per note; a table's closing rows (the "EFHC"
// one with the bands, "FHG" unless told).
void LignesAnnexe(LayoutReport& r, int n);
// The look of a variants row in the current edition: its Talmo look when
// it has one.
template <class Variante>
const auto& AspectDeLEdition(const Variante& v) {
  return CodeEdition == "TALMO" && v.aspectTalmo ? *v.aspectTalmo : *v.aspect;
}
// `n` copies of a cell's attributes joined by commas.
std::string GroupesRepetes(const std::string& groupe, int n);
void NotesTableauAnnexe(Tsimpression& s, const std::string& largeurs,
                        const std::vector<std::pair<std::string, std::string>>& notes);
void ClotureTableauAnnexe(Tsimpression& s, const std::string& total, bool bandes, bool fhg = true);

// The cell styles of the social-charges table: the two group rows, the
// heading rows and the odd and even year rows (widths not included).
struct AspectChargesSociales {
  std::string groupes;
  std::string entetes;
  std::string impaire;
  std::string paire;
};

// What the totals row of the social-charges table looks like.
enum class TotauxSociaux {
  SiTrouves,         // a totals row only when the totals were written
  RangeeToujours,    // one totals row, empty without the totals
};

struct VarianteChargesSociales {
  const char* codeAnnees = "";
  const char* codeTotaux = "";
  const char* assiette = "";     // the base's third heading line
  const char* general = "";      // "géné." or "Géné."
  bool bandes = true;            // the "TBGC" and "EFHC" rows
  // A row added before the totals (with one blank cell); empty: none.
  std::string avantTotaux;
  TotauxSociaux totaux = TotauxSociaux::SiTrouves;
  float limiteBas = 260;         // where a year row goes to the next page (it stays set)
};

// The social-charges table (three new lines before it) when its yearly rows
// exist; whether they did.
bool TableauChargesSociales(LayoutReport& r, Tsimpression& s, const AspectChargesSociales& a,
                            const VarianteChargesSociales& v);

// The cell styles of the practice's annex, for the tables' widths and
// attributes of one look.
struct AspectAnnexeIndividuelle {
  int lignesAvantTitre = 5;
  // Table 1: its widths, its total width part, the two group rows, the
  // heading rows, the odd and even year rows.
  std::string largeurs1, total1, groupe1a, groupe1b, entete1, impaire1, paire1;
  // Table 2, likewise.
  std::string largeurs2, total2, groupe2a, groupe2b, entete2, impaire2, paire2;
  AspectChargesSociales sociales;
};

struct VarianteAnnexeIndividuelle {
  const char* classe = "";
  const char* titre = "";
  const char* signet = "";
  int numero = 0;
  const AspectAnnexeIndividuelle* aspect = nullptr;
  const AspectAnnexeIndividuelle* aspectTalmo = nullptr;
  SelonEdition bandes = SelonEdition::Toujours;
  const char* titreCalculs = "";
  const char* titreCumul = "";
  const char* titreSociales = "";
  const char* majoration = "Majorat°";  // the increase's first heading line
  const char* charges = "charges";      // "Cumul" "charges" of both sides
  bool abattement = false;               // the profit headed "av." "abattmt"
  const char* bareme = "= Bénéfice soumis au barème progressif";
  const char* tresorerie = "Chiffre d'affaires - Somme des charges budgétaires";
  // The notes after table 2: all four, or the social charges' alone.
  bool notesCompletes = true;
  const char* largeursNotes2 = "/50,120/g,g";
  const char* totalBudgetaire = "= charge d'exploitation + charge sociale + cotisation Madelin + "
                                "Intérêts d'emprunt ";
  bool finTableau2SansFHG = false;
  // The social charges' heading: below this position a page break, else
  // that many new lines.
  float seuilSociales = 160;
  int lignesSociales = 5;
  std::string avantTotaux;  // the row before the totals, descriptor; empty: none
};

const VarianteAnnexeIndividuelle* VarianteAnnexeIndividuelleDeClasse(const std::string& classe);

void ImprimeAnnexeIndividuelle(LayoutReport& r, const VarianteAnnexeIndividuelle& v);
void ImprimeAnnexeIndividuelleDeClasse(LayoutReport& r, const char* classe);

}  // namespace velmora
