/*
 * Prints the annex chapter from one variant row and the look chosen for the running edition.
 * ImprimeAnnexeSociete drives it: it reads the year rows, lays out the results table and its
 * notes, turns to landscape for the cumulated charges, then back to portrait for the social
 * charges. The table helpers share one Tsimpression, whose orientation, bottom limit and text
 * style are set along the way, so the order of the steps matters. A row's descriptor is a string
 * joined from the look's cell styles and a width part that begins with a slash.
 */
#include "reports/current/legal_form/company_annex_report.h"

#include <algorithm>
#include <climits>

#include "calc/finance/corporate_tax.h"
#include "foundation/print_jobs/rows/legal_form_rows.h"
#include "foundation/settings/edition.h"
#include "foundation/text/conversions.h"
#include "reports/common/legal_form_rows.h"
#include "reports/common/yearly_table_headings.h"
#include "reports/current/legal_form/variant_lookup.h"

namespace velmora {

namespace {

// The widths of a note row's two cells, label then explanation: 50 and 120 under the results
// table, 35 and 150 on the landscape page of the charges table.
constexpr const char* kNotesSociete1 = "/50,120/g,g";
constexpr const char* kNotesSociete2 = "/35,150/g,g";
// The producers' cell of the non-deductible CSG.
constexpr int kCelluleCsgNonDeductible = 17;

// A page break repeating the chapter's title, in the orientation given,
// which the table's own breaks then keep.
void PageAnnexeSociete(Tsimpression& s, bool paysage) {
  s.SautPage(true, paysage, 10, 15);
  s.Paysage = paysage;
}

// The pairs given to CellulesPlacees number the columns from 1. The columns no year row fills are
// the narrow gaps: 5, 11 and 14 in a sale study, 5, 11 and 13 otherwise. Adding a column means
// changing its width in w, the total, the look's group widths and the year rows together.
void TableauResultats(Tsimpression& s, const VarianteAnnexeSociete& v,
                      const AspectAnnexeSociete& a, bool bandes,
                      const std::vector<LigneTransformation>& annees, int annee) {
  const int n = v.vente ? 16 : 15;
  const std::string w = v.vente ? "/14,14,14,16,1,14,16,14,14,14,1,14,14,1,14,14/c,c,c,c,c,c,c,c,c,"
                                  "c,c,c,c,c,c,c"
                                : "/14,14,16,15,1,14,16,14,14,14,1,14,1,14,14/c,c,c,c,c,c,c,c,c,c,"
                                  "c,c,c,c,c";
  // The sum of the widths in w, so that one-cell rows span the table: 58 + 1 + 72 + 1 + 28 + 1 +
  // 28 = 189 for a sale, 59 + 1 + 72 + 1 + 14 + 1 + 28 = 176 otherwise.
  const std::string total = v.vente ? "/189/c" : "/176/c";
  // The sale studies' columns after the third are one further right.
  const int d = v.vente ? 1 : 0;
  // Both rate headings, this one and EnteteTauxNormalAnnexe, are built for annee, the first year
  // printed, and stand once over all the rows.
  const std::string reduit =
      TauxAnnexe(TauxImpotSocietesAnnee(std::to_string(annee)).reduit) + " %";
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, "THG" + total, {" "});
  AjouteRangee(s, a.groupe1,
               {" ", "Exploitation", "", v.vente ? "Trésorerie" : "Tréso.", "", "Disponible"});
  const std::string e = a.entete1 + w;
  AjouteRangee(s, e, {" "});
  if (v.vente)
    AjouteRangee(s, e, CellulesPlacees(n, {{4, "Prod."}, {6, "Cumul"}, {7, "Bénéf."}, {8, "IS"},
                                           {9, "IS"}, {10, "Bénéf."}, {12, "Cumul"},
                                           {13, "Crédit-"}, {16, "Rev."}}));
  else
    AjouteRangee(s, e, CellulesPlacees(n, {{3, "Prod."}, {4, "Plus-val"}, {6, "Cumul"},
                                           {7, "Bénéf."}, {8, "IS"}, {9, "IS"}, {10, "Bénéf."},
                                           {12, "Cumul"}, {15, "Rev."}}));
  const char* charges = v.vente ? "charges" : "Charges";
  // The pairs common to both layouts; those of one layout are appended below. The column number in
  // a pair says where it prints, not its place in the list, so 3 may follow 15.
  std::vector<std::pair<int, std::string>> ligne2 = {
      {1, "Année"}, {2, "C.A."}, {6, charges}, {7, "brut"}, {8, reduit},
      {9, EnteteTauxNormalAnnexe(annee)}, {10, "net"}, {12, charges}, {14 + d, "IR"},
      {15 + d, "dispo."}};
  if (v.vente) {
    ligne2.insert(ligne2.end(), {{3, "BFR"}, {4, "financiers"}, {13, "vendeur"}});
  } else {
    ligne2.insert(ligne2.end(), {{3, "financier"}, {4, "en report"}});
  }
  AjouteRangee(s, e, CellulesPlacees(n, ligne2));
  AjouteRangee(s, e, CellulesPlacees(n, {{7, "exploit."}, {12, v.tresoreriePrecisee ? "tréso." : ""}}));
  AjouteRangee(s, e, CellulesPlacees(n, {{6, "(1)"}, {7, "(2)"}, {10, "(3)"}, {12, "(4)"},
                                         {15 + d, "(5)"}}));
  // The framed look bands its headings with a "TMG" row of blank cells.
  const std::vector<std::string> blancs = {" ", " ", " ", " ", " ", " ", " ", ""};
  // The comparison needs the exact text: "TBG " with its trailing blank gets the single blank
  // cell, just as "TBG" does.
  AjouteRangee(s, a.bande1, a.bande1 == "TMG" ? blancs : std::vector<std::string>{" "});
  if (bandes) AjouteRangee(s, "TBGC", blancs);
  AjouteRangee(s, "TBAN6", {" "});
  int rang = 0;
  for (const LigneTransformation& l : annees) {
    // rang is raised before the test, so the first year takes the odd style and the second the
    // even one.
    const std::string style = (++rang % 2 == 1 ? a.impaire1 : a.paire1) + w;
    // Cells 10 to 14 fill columns 6 to 10 in both layouts, but columns 3 and 4 read cells 25 and
    // 23 for a sale, 23 and 24 otherwise. Cell 19, the vendor credit, prints for a sale only.
    if (v.vente)
      AjouteRangee(s, style,
                   CellulesPlacees(n, {{1, l.Cellule(1)}, {2, l.Cellule(2)},
                                       {3, SepareMilliers(l.Cellule(25))}, {4, l.Cellule(23)},
                                       {6, l.Cellule(10)}, {7, l.Cellule(11)},
                                       {8, l.Cellule(12)}, {9, l.Cellule(13)},
                                       {10, l.Cellule(14)}, {12, l.Cellule(18)},
                                       {13, l.Cellule(19)}, {15, l.Cellule(21)},
                                       {16, l.Cellule(22)}}));
    else
      AjouteRangee(s, style,
                   CellulesPlacees(n, {{1, l.Cellule(1)}, {2, l.Cellule(2)}, {3, l.Cellule(23)},
                                       {4, l.Cellule(24)}, {6, l.Cellule(10)}, {7, l.Cellule(11)},
                                       {8, l.Cellule(12)}, {9, l.Cellule(13)},
                                       {10, l.Cellule(14)}, {12, l.Cellule(18)},
                                       {14, l.Cellule(21)}, {15, l.Cellule(22)}}));
  }
  ClotureTableauAnnexe(s, total, bandes);
}

// The widths of the charges table's columns, in mm.
std::vector<int> LargeursColonnes(const std::string& largeurs) {
  const size_t debut = largeurs.find('/') + 1;
  const std::string liste = largeurs.substr(debut, largeurs.find('/', debut) - debut);
  std::vector<int> w;
  // For "14, 1" the first pass reads 14 and moves p past the comma; the second finds no comma, so
  // fin becomes the list's size and p ends beyond it, which stops the loop. Blanks are removed
  // before the conversion because one width list writes its gaps as " 1".
  for (size_t p = 0; p <= liste.size();) {
    const size_t fin = std::min(liste.find(',', p), liste.size());
    w.push_back(ConvertitEnEntier(SupprimeBlancs(liste.substr(p, fin - p), 3)));
    p = fin + 1;
  }
  return w;
}

// A band row's descriptor with its cells laid over the columns they head:
// the year, the common charges up to the first gap, the result's charges up
// to the second, the cash's after it (the year and the common charges in
// one cell when the band has five).
std::string BandeSurColonnes(const std::string& bande, const VarianteAnnexeSociete& v) {
  const std::vector<int> w = LargeursColonnes(v.largeurs2);
  const std::vector<ColonneCumulSociete>& c = *v.colonnes2;
  // The slots are common charges, gap, result, gap, cash. With the sale columns they come to 84,
  // 1, 42, 1 and 70, which with the year's 14 make the table's 212.
  int parts[5] = {0, 0, 0, 0, 0};
  int part = 0;
  // Starts after the year, whose width stays apart in w[0], and stops at the shorter list so that
  // both indexes stay in range.
  for (size_t i = 1; i < c.size() && i < w.size(); ++i) {
    // A gap takes the next slot for itself and opens the one after it, hence the two increments.
    // Once part is 4, a further gap is added to the cash block instead of running past the array.
    if (c[i].cellule == 0 && part < 4) {
      parts[++part] += w[i];
      ++part;
    } else {
      parts[part] += w[i];
    }
  }
  const size_t debut = bande.find('/') + 1;
  const size_t fin = bande.find('/', debut);
  // Counted between the slashes only, since the cell styles before them hold commas too. Four
  // commas mean five cells: a sale band then starts with 98, the year's 14 plus 84; with six cells
  // it starts with 14,84.
  const bool cinq = std::count(bande.begin() + debut, bande.begin() + fin, ',') == 4;
  std::string l = cinq ? std::to_string(w[0] + parts[0]) : std::to_string(w[0]) + "," +
                                                               std::to_string(parts[0]);
  for (int k = 1; k < 5; ++k) l += "," + std::to_string(parts[k]);
  return bande.substr(0, debut) + l + bande.substr(fin);
}

// The non-deductible CSG is among the common charges, so in the operating
// total too, when its column stands before the first gap.
bool CsgNonDeductibleCommune(const VarianteAnnexeSociete& v) {
  for (const ColonneCumulSociete& col : *v.colonnes2) {
    if (col.cellule == 0) return false;
    if (col.cellule == kCelluleCsgNonDeductible) return true;
  }
  return false;
}

// Opens the charges table and writes its headings without any year data, so that
// TableauCumulSociete can call it again after a page break. BandeSurColonnes overwrites the group
// rows' own widths, which therefore follow the variant's columns and not the look.
void EnteteCumul(Tsimpression& s, const VarianteAnnexeSociete& v, const AspectAnnexeSociete& a,
                 bool bandes) {
  const std::vector<ColonneCumulSociete>& c = *v.colonnes2;
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, std::string("THG") + v.total2, {" "});
  AjouteRangee(s, BandeSurColonnes(a.groupe2a, v),
               {"", "Charges communes", "", "Résultat", "", "Trésorerie"});
  AjouteRangee(s, BandeSurColonnes(a.groupe2b, v),
               {"", "d'exploitation et de trésorerie", "", "d'exploitation", "", ""});
  AjouteRangee(s, BandeSurColonnes(a.groupe2c, v), {""});
  const std::string e = a.entete2 + v.largeurs2;
  for (int ligne = 0; ligne < 3; ++ligne) {
    std::vector<std::string> t;
    for (const ColonneCumulSociete& col : c) t.push_back(col.entetes[ligne]);
    AjouteRangee(s, e, t);
  }
  BandesEntete(s, bandes);
}

// rang runs on across the page break, which keeps odd and even styles alternating and lets the
// equality below hold at most once. With a limit of 15 and 16 years, row 16 opens the new page as
// an even row; with 15 years there is no break. A limit of 0 never matches, as rang is at least 1
// there.
void TableauCumulSociete(Tsimpression& s, const VarianteAnnexeSociete& v,
                         const AspectAnnexeSociete& a, bool bandes,
                         const std::vector<LigneTransformation>& annees) {
  EnteteCumul(s, v, a, bandes);
  int rang = 0;
  for (size_t i = 0; i < annees.size(); ++i) {
    const LigneTransformation& l = annees[i];
    std::vector<std::string> cellules;
    for (const ColonneCumulSociete& col : *v.colonnes2)
      cellules.push_back(col.cellule > 0 ? l.Cellule(col.cellule) : "");
    AjouteRangee(s, (++rang % 2 == 1 ? a.impaire2 : a.paire2) + v.largeurs2, cellules);
    // The table goes on under its headings on a new landscape page, once,
    // and only for a row still to come.
    if (rang == a.rangeesAvantReprise && i + 1 < annees.size()) {
      // EnteteCumul starts a new table, so the current one is closed first, on the page it belongs
      // to.
      ClotureTableauAnnexe(s, v.total2, bandes);
      PageAnnexeSociete(s, true);
      EnteteCumul(s, v, a, bandes);
    }
  }
  ClotureTableauAnnexe(s, v.total2, bandes);
}

}  // namespace

void ImprimeAnnexeSociete(LayoutReport& r, const VarianteAnnexeSociete& v) {
  const AspectAnnexeSociete& a = AspectDeLEdition(v);
  const bool bandes = SelonEditionCourante(v.bandes);
  Tsimpression s(&r);
  r.OuvreChapitre(s, OuvertureChapitreVente(v.titre, v.signet, v.numero, "TITRE GRAPHE",
                                            a.lignesAvantTitre));
  // The sale studies open the chapter on the landscape page the driver gave.
  s.Paysage = v.vente;
  r.EcritTexte(v.titreCalculs);
  LignesAnnexe(r, a.lignesApresTitre);
  const std::string& cle = r.CleInterfa;
  const std::vector<LigneTransformation> annees = LignesTransformation(cle, kLigneSel9A, 0, INT_MAX);
  // The chapter's headings are already written here. Leaving still asks for a new page for what
  // follows, and keeps annees.front() from being read on an empty list.
  if (annees.empty()) {
    r.NouvellePageRequise = true;
    return;
  }
  const int annee = ConvertitEnEntier(SupprimeBlancs(annees.front().Cellule(1), 3));
  TableauResultats(s, v, a, bandes, annees, annee);

  if (a.portraitApresTableau1) PageAnnexeSociete(s, false);
  s.AppliqueStyle("TEXTE1");
  LignesAnnexe(r, v.vente ? 3 : 2);
  NotesTableauAnnexe(
      s, kNotesSociete1,
      {{"(1) Cumul des charges d'exploitation",
        "Se référer au tableau du cumul des charges (suivant)."},
       {"(2) Bénéfice brut", v.beneficeBrut},
       {"(3) Bénéfice net", NoteBeneficeNetAnnexe(annee) + v.blancApresNoteNet},
       {"(4) Cumul des charges de trésorerie",
        "Se référer au tableau du cumul des charges (suivant)."},
       {"(5) Revenu disponible",
        "= (Rémunération + dividende distribué - IR) + remboursement du crédit-vendeur."}});

  PageAnnexeSociete(s, true);
  s.AppliqueStyle("TITRE GRAPHE");
  // The variant's limit for the landscape page: 180, 190 or 210 according to the class.
  s.LimiteBas = v.limitePaysage;
  LignesAnnexe(r, a.lignesAvantCumul);
  r.EcritTexte(v.cumulCf ? TitreAvecRenvoi(v.titreCumul) : v.titreCumul);
  s.AppliqueStyle("TEXTE1");
  // Read again from its first row, as the first table was.
  const std::vector<LigneTransformation> cumul = LignesTransformation(cle, kLigneSel9A, 0, INT_MAX);
  if (!cumul.empty()) {
    LignesAnnexe(r, a.lignesAvantTableau2);
    TableauCumulSociete(s, v, a, bandes, cumul);
  }
  // The notes get a table of their own: the charges table was closed in TableauCumulSociete, or
  // not opened at all when there were no rows.
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, "TBAN6", {""});
  s.AppliqueStyle("TEXTE1");
  LignesAnnexe(r, 2);
  const std::string n2 = kNotesSociete2;
  const std::string debut =
      "Charges d'exploitation + rémunération gérance + charges sociales + cotisation Madelin + "
      "intérêts d'emprunt + ";
  AjouteRangee(s, "LB" + n2,
               {"(1) Charges sociales", "Se référer au tableau des charges sociales suivant."});
  AjouteRangee(s, "LB" + n2, {"(2) Exploitation total =", debut});
  // The wording follows the column order, so it changes with it if a variant moves the CSG column
  // past the first gap. kCumulVente and kCumulApport both have cell 17 before that gap.
  AjouteRangee(s, "LB" + n2, {"", CsgNonDeductibleCommune(v)
                                     ? "amortissement + CSG déductible + CSG non déductible."
                                     : "amortissement + CSG déductible."});
  AjouteRangee(s, "LB" + n2, {"(3) Trésorerie total =", debut});
  AjouteRangee(s, "LB" + n2,
               {"", "amortissement + CSG déductible + Assurance emprunt + CSG non déductible."});
  AjouteRangee(s, "FB" + n2, {});

  PageAnnexeSociete(s, false);
  s.AppliqueStyle("TITRE GRAPHE");
  // Replaces the landscape limit set for the charges table.
  s.LimiteBas = 260;
  r.EcritTexte(TitreAvecRenvoi(v.titreSociales));
  s.AppliqueStyle("TEXTE1");
  VarianteChargesSociales sociales;
  sociales.codeAnnees = kLigneSel9B;
  sociales.codeTotaux = kLigneSel9C;
  sociales.general = "Géné.";
  sociales.bandes = bandes;
  sociales.totaux = v.totaux;
  sociales.limiteBas = a.limiteSociales;
  TableauChargesSociales(r, s, a.sociales, sociales);
  s.AppliqueStyle("TEXTE1");
  // The note on the totals, under the table, holds two of the four lines.
  LignesAnnexe(r, 2);
  std::string notes = v.assietteFinale;
  // Puts one blank between the two texts: the BNC text already ends with one, the BIC texts end on
  // their full stop and gain it here. An empty text gains none.
  if (!notes.empty() && notes.back() != ' ') notes += ' ';
  ParagrapheTransformation(r, s, notes + kNoteFormationSociales);
  r.NouvellePageRequise = true;
}

// The variant is dereferenced only once VarianteTrouvee has accepted the pointer.
void ImprimeAnnexeSocieteDeClasse(LayoutReport& r, const char* classe) {
  const VarianteAnnexeSociete* v = VarianteAnnexeSocieteDeClasse(classe);
  if (VarianteTrouvee(v, "company annex", classe)) ImprimeAnnexeSociete(r, *v);
}

}  // namespace velmora
