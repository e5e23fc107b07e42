/*
 * Prints the annex of the practice run alone: a table of tax and budget calculations, one of
 * cumulated charges and one of social charges, each with its notes. The printing routine reads the
 * yearly rows, stops early when there are none, and hands them to one function per table; the
 * variants row supplies the wording and the look supplies widths and cell styles. The first two
 * tables show different cells of the same producer rows, so their totals agree. Helpers for
 * closing rows, notes, rate headings and the social-charges table are visible outside for other
 * annexes.
 */
#include "reports/current/legal_form/practice_annex_report.h"

#include <climits>
#include <cmath>

#include "calc/finance/corporate_tax.h"
#include "foundation/print_jobs/rows/legal_form_rows.h"
#include "foundation/settings/edition.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "reports/common/legal_form_rows.h"
#include "reports/common/older_frame.h"
#include "reports/common/yearly_table_headings.h"
#include "reports/current/legal_form/variant_lookup.h"

namespace velmora {

namespace {

constexpr const char* kNotesAnnexe = "/50,120/g,g";
// Used for the heading of the second table only; the third heading takes its threshold and line
// count from the variants row.
constexpr float kSeuilCumulAnnexe = 150;

// Below `seuil` a page break repeating the chapter's title, else `lignes`
// new lines.
void SautOuLignesAnnexe(LayoutReport& r, Tsimpression& s, float seuil, int lignes) {
  // The comparison is strict: with a threshold of 150, a position of exactly 150 still gets the
  // new lines and 151 gets the page break.
  if (r.PositionY() > seuil) {
    s.SautPage(true, false, 10, 15);
    return;
  }
  for (int i = 0; i < lignes; ++i) r.NouvelleLigne();
}

// The taxable profit: the profit and the increase of the producer's row,
// both plain whole numbers, added (the income tax was computed on their
// sum).
std::string BeneficeImposable(const LigneTransformation& l) {
  // Blanks are removed before the conversion, and the sum is formatted only at the end. Cells of
  // 40000 and 10000 therefore print as one formatted amount of 50000.
  return FormateMontant(ConvertitEnEntier(SupprimeBlancs(l.Cellule(10), 3)) +
                        ConvertitEnEntier(SupprimeBlancs(l.Cellule(11), 3)));
}

// Twelve columns, the eighth an empty gap between the tax side and the budget side. The cell
// numbers of the producer's row are not column numbers: column 3 shows cell 9, for example.
// Headings and year rows must therefore be changed together.
void TableauCalculs(Tsimpression& s, const VarianteAnnexeIndividuelle& v,
                    const AspectAnnexeIndividuelle& a, bool bandes,
                    const std::vector<LigneTransformation>& annees) {
  // front() needs at least one row, which the caller ensures by returning early on an empty study.
  // The increase's heading follows this first year for the whole table, even when later rows fall
  // under other years.
  const int annee = ConvertitEnEntier(SupprimeBlancs(annees.front().Cellule(1), 3));
  const std::string& w = a.largeurs1;
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, "THG" + a.total1, {" "});
  AjouteRangee(s, a.groupe1a, {" ", "Calcul fiscal", "", "Calcul budgétaire"});
  AjouteRangee(s, a.groupe1b, {" "});
  const std::string e = a.entete1 + w;
  AjouteRangee(s, e, CellulesPlacees(12, {{3, "Cumul"}, {4, "Bénéf."}, {5, v.majoration},
                                         {6, "Bénéf."}, {10, "Cumul"}, {11, "Tréso."},
                                         {12, "Rev"}}));
  AjouteRangee(s, e, CellulesPlacees(12, {{1, "Année"}, {2, "C.A."}, {3, v.charges},
                                         {4, v.abattement ? "av." : ""},
                                         {5, EnteteMajorationAnnexe(annee)}, {6, "Impos."},
                                         {7, "I.R."}, {9, "C.A."}, {10, v.charges},
                                         {11, "dispo."}, {12, "dispo."}}));
  AjouteRangee(s, e, CellulesPlacees(12, {{3, "fiscales"}, {4, v.abattement ? "abattmt" : ""},
                                         {10, "budg."}}));
  AjouteRangee(s, e, CellulesPlacees(12, {{3, "(1)"}, {4, "(2)"}, {7, "(3)"}, {10, "(4)"},
                                         {11, "(5)"}, {12, "(6)"}}));
  BandesEntete(s, bandes);
  // Incremented before the test, so the first year is number 1 and takes the odd style; the
  // shading starts the same way in each table.
  int rang = 0;
  for (const LigneTransformation& l : annees)
    AjouteRangee(s, (++rang % 2 == 1 ? a.impaire1 : a.paire1) + w,
                 {l.Cellule(1), l.Cellule(2), l.Cellule(9), FormateMontantTexte(l.Cellule(10)),
                  FormateMontantTexte(l.Cellule(11)), BeneficeImposable(l), l.Cellule(12), "",
                  l.Cellule(14), l.Cellule(23), l.Cellule(24), l.Cellule(26)});
  ClotureTableauAnnexe(s, a.total1, bandes);
}

// Fourteen columns, with gaps at 7 and 10 separating the common, tax and budget parts. Column 9
// shows cell 9 and column 14 cell 23, the same cells as the two "Cumul" columns of the first
// table, so a reader can carry the totals from one table to the other.
void TableauCumul(Tsimpression& s, const VarianteAnnexeIndividuelle& v,
                  const AspectAnnexeIndividuelle& a, bool bandes,
                  const std::vector<LigneTransformation>& annees) {
  const std::string& w = a.largeurs2;
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, "THG" + a.total2, {" "});
  AjouteRangee(s, a.groupe2a,
               {" ", "Partie commune (7)", "", "Partie fiscale", "", "Partie budgétaire"});
  AjouteRangee(s, a.groupe2b, {""});
  const std::string e = a.entete2 + w;
  AjouteRangee(s, e, CellulesPlacees(14, {{2, "Charg."}, {3, "Charg."}, {4, "Coti."},
                                         {5, "Intérêts"}, {6, "CSG"}, {8, "Amort"},
                                         {11, "Assur."}, {13, "CSG"}}));
  AjouteRangee(s, e, CellulesPlacees(14, {{1, "Année"}, {2, "d'expl."}, {3, "sociales"},
                                         {4, "Madel."}, {5, "empr."}, {6, "déduc."},
                                         {8, "élémt"}, {9, "Total"}, {11, "empr."},
                                         {12, "Amort."}, {13, "non"}, {14, "Total"}}));
  AjouteRangee(s, e, CellulesPlacees(14, {{3, "(8)"}, {8, "corp."}, {9, "(9)"}, {13, "déduc."},
                                         {14, "(10)"}}));
  BandesEntete(s, bandes);
  int rang = 0;
  for (const LigneTransformation& l : annees)
    AjouteRangee(s, (++rang % 2 == 1 ? a.impaire2 : a.paire2) + w,
                 {l.Cellule(1), l.Cellule(3), l.Cellule(4), l.Cellule(8), l.Cellule(5),
                  l.Cellule(7), "", l.Cellule(6), l.Cellule(9), "", l.Cellule(19),
                  l.Cellule(22), l.Cellule(21), l.Cellule(23)});
  // The flag in the variants row is negative while the parameter is positive, hence the "!": a
  // variant that sets finTableau2SansFHG drops the "FHG" row of this table only.
  ClotureTableauAnnexe(s, a.total2, bandes, !v.finTableau2SansFHG);
}

// A pair whose first text is a blank continues the note above it on a second row. The short form
// returns a single note.
std::vector<std::pair<std::string, std::string>> NotesCumul(const VarianteAnnexeIndividuelle& v) {
  if (!v.notesCompletes)
    return {{"(7) Charges sociales", "Se référer au tableau des charges sociales suivant."}};
  return {
      {"(7) Partie commune",
       "Cette partie est comptabilisée autant dans le fiscal que dans le budgétaire."},
      {"(8) Charges sociales", "Se référer au tableau des charges sociales suivant."},
      {"(9) Total fiscal",
       "= charge d'exploitation + charge social + cotisation Madelin + Intérêts d'emprunt "},
      {" ", " + CSG déductible + amortissement élément corporel"},
      // The depreciation is no outflow: the budget total holds the loan's
      // capital repaid ("Amort." of its part) in its place.
      {"(10) Total budgétaire", v.totalBudgetaire},
      {" ", " + CSG déductible + assurance emprunt + amortissement emprunt + CSG non déductible"},
  };
}

}  // namespace

// The comma goes before each copy but the first: "c" three times gives "c,c,c", and n = 0 gives an
// empty string.
std::string GroupesRepetes(const std::string& groupe, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += (i ? "," : "") + groupe;
  return r;
}

void LignesAnnexe(LayoutReport& r, int n) {
  for (int i = 0; i < n; ++i) r.NouvelleLigne();
}

void NotesTableauAnnexe(Tsimpression& s, const std::string& largeurs,
                        const std::vector<std::pair<std::string, std::string>>& notes) {
  s.NouveauTableau();
  s.FixePlacement(1);
  AjouteRangee(s, "TBAN6", {""});
  for (const auto& [renvoi, texte] : notes) AjouteRangee(s, "LB" + largeurs, {renvoi, texte});
  AjouteRangee(s, "FB" + largeurs, {});
}

// The bands flag must be the one given to BandesEntete for the same table, so that the band under
// the headings and the one at the foot appear or disappear together.
void ClotureTableauAnnexe(Tsimpression& s, const std::string& total, bool bandes, bool fhg) {
  AjouteRangee(s, "EFH" + total, {" "});
  if (bandes) AjouteRangee(s, "EFHC" + total, {" "});
  if (fhg) AjouteRangee(s, "FHG" + total, {" "});
  AjouteRangee(s, "FMG" + total, {""});
  AjouteRangee(s, "FBG" + total, {});
}

// Takes the rate as a fraction, not negative, and prints a percentage with at most two decimals
// and no trailing zero. 0.3333 becomes 3333 hundredths and prints "33,33"; 0.265 gives 2650 and
// prints "26,5"; 0.15 prints "15".
std::string TauxAnnexe(double taux) {
  // Rounding to whole hundredths first keeps binary fractions such as 0.265 from losing a digit
  // when the quotient and remainder are taken.
  const long centiemes = std::lround(taux * 10000);
  std::string t = std::to_string(centiemes / 100);
  if (const long reste = centiemes % 100; reste != 0) {
    t += ',';
    // The tens digit is written even when it is zero: a remainder of 5 must print ",05", not ",5".
    t += static_cast<char>('0' + reste / 10);
    if (reste % 10 != 0) t += static_cast<char>('0' + reste % 10);
  }
  return t;
}

namespace {

// The normal rate and, where the year taxes the profit above a bracket at a
// higher rate, that rate (read from the computation itself far above every
// bracket); 0 when there is none.
std::pair<double, double> TauxNormauxAnnexe(int annee) {
  // The higher rate is measured as a slope: tax on 20 million less tax on 10 million, divided by
  // the 10 million between them. What the lower brackets cost is in both amounts and cancels out.
  // With 33.33 % at the top the difference is 3,333,000, hence 0.3333. This holds as long as no
  // bracket starts between the two profits.
  const std::string a = std::to_string(annee);
  const double normal = TauxImpotSocietesAnnee(a).normal;
  constexpr float kBas = 1.0e7f, kHaut = 2.0e7f;
  const double haut = (static_cast<double>(CalculeImpotSocietes(a, kHaut, 0)) -
                       static_cast<double>(CalculeImpotSocietes(a, kBas, 0))) /
                      (kHaut - kBas);
  // The rates are compared as printed text, so a tiny float difference in the slope does not count
  // as a second rate. A normal rate of 0.25 and a slope of 0.2500001 both read "25", and 0 is
  // returned for the higher rate.
  const bool autre = TauxAnnexe(haut) != TauxAnnexe(normal);
  return {normal, autre ? haut : 0};
}

}  // namespace

std::string EnteteTauxNormalAnnexe(int annee) {
  const auto [normal, haut] = TauxNormauxAnnexe(annee);
  std::string t = TauxAnnexe(normal) + " %";
  if (haut > 0) t += " (" + TauxAnnexe(haut) + " %)";
  return t;
}

// Follows the same bracket rule as the heading, with the reduced rate put first. A year at 15, 28
// and 33.33 % gives "= Bénéfice brut - IS à 15 % - IS à 28 % (33,33 %)".
std::string NoteBeneficeNetAnnexe(int annee) {
  const auto [normal, haut] = TauxNormauxAnnexe(annee);
  std::string t = "= Bénéfice brut - IS à " +
                  TauxAnnexe(TauxImpotSocietesAnnee(std::to_string(annee)).reduit) +
                  " % - IS à " + TauxAnnexe(normal) + " %";
  if (haut > 0) t += " (" + TauxAnnexe(haut) + " %)";
  return t;
}

bool TableauChargesSociales(LayoutReport& r, Tsimpression& s, const AspectChargesSociales& a,
                            const VarianteChargesSociales& v) {
  // Read before anything is printed, so a false return leaves the page untouched and the caller
  // can leave out the text that goes with the table.
  const std::vector<LigneTransformation> annees =
      LignesTransformation(r.CleInterfa, v.codeAnnees, 0, INT_MAX);
  if (annees.empty()) return false;
  const std::string w = kLargeursChargesSociales;
  LignesAnnexe(r, 3);
  s.NouveauTableau();
  s.FixePlacement(3);
  s.LimiteBas = v.limiteBas;
  AjouteRangee(s, "THG/166/c", {" "});
  // The group cells span the columns beneath them: 34 covers the year, the base and their two gaps
  // (16 + 1 + 16 + 1), and 64 the four pension columns. Both width lists add up to 166 mm, the
  // width of the closing rows; a changed column must be carried into all three.
  const std::string groupes = a.groupes + "/34,64,1,16,1,16,1,16,1,16/c,c,c,c,c,c,c,c,c,c";
  AjouteRangee(s, groupes, {" ", "Retraite", "", "Prévoy.", "", "Ass.", "", "Alloc."});
  AjouteRangee(s, groupes, {" ", "", "", "", "", "Malad.", "", "Famill."});
  const std::string e = a.entetes + w;
  AjouteRangee(s, e, {" ", ""});
  AjouteRangee(s, e, CellulesPlacees(16, {{1, "Année"}, {3, "Assiette"}, {5, "Régime"},
                                         {6, "Régime"}, {7, "Régime"}, {8, "Total"},
                                         {10, "Total"}, {12, "Total"}, {14, "Total"},
                                         {16, "Total"}}));
  AjouteRangee(s, e, CellulesPlacees(16, {{3, v.assiette}, {5, "de base"}, {6, "compl."},
                                         {7, "suppl."}, {16, v.general}}));
  BandesEntete(s, v.bandes);
  int rang = 0;
  for (const LigneTransformation& l : annees)
    AjouteRangee(s, (++rang % 2 == 1 ? a.impaire : a.paire) + w,
                 CellulesPlacees(16, {{1, l.Cellule(1)}, {3, l.Cellule(2)}, {5, l.Cellule(4)},
                                     {6, l.Cellule(5)}, {7, l.Cellule(6)}, {8, l.Cellule(7)},
                                     {10, l.Cellule(11)}, {12, l.Cellule(12)},
                                     {14, l.Cellule(13)}, {16, l.Cellule(14)}}));
  AjouteRangee(s, "EFH/166/c", {" "});
  if (v.bandes) AjouteRangee(s, "EFHC/166/c", {" "});
  AjouteRangee(s, "FHG/166/c", {" "});
  // Printed whether or not the totals exist, since it comes before they are looked up.
  if (!v.avantTotaux.empty()) AjouteRangee(s, v.avantTotaux, {" "});
  // The totals row numbers its cells differently from the year rows: the base is cell 1 and the
  // overall total cell 6. It has no totals for provident cover, health or family allowances, so
  // columns 10, 12 and 14 stay blank.
  const LigneTransformation t = PremiereLigneTransformation(r.CleInterfa, v.codeTotaux);
  if (t.trouvee || v.totaux == TotauxSociaux::RangeeToujours)
    AjouteRangee(s, "FMG" + w,
                 CellulesPlacees(16, {{1, " "}, {3, t.Cellule(1)}, {5, t.Cellule(2)},
                                     {6, t.Cellule(3)}, {7, t.Cellule(4)}, {8, t.Cellule(5)},
                                     {16, t.Cellule(6)}}));
  AjouteRangee(s, "FBG/166/c", {});
  // The retirement detail prints the same totals: both add the exact amounts.
  if (t.trouvee) EcritNoteSommesExactes(r, s);
  return true;
}

void ImprimeAnnexeIndividuelle(LayoutReport& r, const VarianteAnnexeIndividuelle& v) {
  // The look is held by reference to the object the variants row points to, so that row must have
  // a non-null aspect.
  const AspectAnnexeIndividuelle& a = AspectDeLEdition(v);
  const bool bandes = SelonEditionCourante(v.bandes);
  Tsimpression s(&r);
  r.OuvreChapitre(s, OuvertureChapitreVente(v.titre, v.signet, v.numero, "TITRE GRAPHE",
                                            a.lignesAvantTitre));
  r.EcritTexte(v.titreCalculs);
  const std::string& cle = r.CleInterfa;
  const std::vector<LigneTransformation> annees = LignesTransformation(cle, kLigneSel8A, 0, INT_MAX);
  // The chapter title and first heading are already on the page here, so an empty study still
  // shows its chapter. The new-page request is repeated because this exit skips the one at the
  // end.
  if (annees.empty()) {
    r.NouvellePageRequise = true;
    return;
  }
  LignesAnnexe(r, 2);
  TableauCalculs(s, v, a, bandes, annees);

  s.AppliqueStyle("TEXTE1");
  LignesAnnexe(r, 3);
  NotesTableauAnnexe(s, kNotesAnnexe,
              {{"(1) Cumul des charges fiscales ",
                "Se référer au tableau du cumul des charges (suivant)."},
               {"(2) Bénéfice avant abattement", "= Chiffre d'affaires - Somme des charges fiscales"},
               {"(3) Impôt sur le revenu", v.bareme},
               {"(4) Cumul des charges budgétaires",
                "Se référer au tableau du cumul des charges (suivant)."},
               {"(5) Trésorerie disponible", v.tresorerie},
               {"(6) Revenu disponible", "= Trésorerie disponible - IR"}});

  s.AppliqueStyle("TITRE GRAPHE");
  // From here each heading follows the same order: title style, page break or new lines, heading
  // text, then back to the text style for the table and its notes.
  SautOuLignesAnnexe(r, s, kSeuilCumulAnnexe, 5);
  r.EcritTexte(TitreAvecRenvoi(v.titreCumul));
  s.AppliqueStyle("TEXTE1");
  // Read again from its first row, as the first table was.
  const std::vector<LigneTransformation> cumul = LignesTransformation(cle, kLigneSel8A, 0, INT_MAX);
  if (!cumul.empty()) {
    LignesAnnexe(r, 3);
    TableauCumul(s, v, a, bandes, cumul);
  }
  LignesAnnexe(r, 3);
  // The notes print even if the second reading found no rows, unlike the table above them.
  NotesTableauAnnexe(s, v.largeursNotes2, NotesCumul(v));

  s.AppliqueStyle("TITRE GRAPHE");
  SautOuLignesAnnexe(r, s, v.seuilSociales, v.lignesSociales);
  r.EcritTexte(TitreAvecRenvoi(v.titreSociales));
  s.AppliqueStyle("TEXTE1");
  // totaux and limiteBas keep their defaults: no totals row unless totals were written, and a
  // bottom limit of 260. That limit stays set on the printer object, which does no harm here
  // because this is the last table of the chapter.
  VarianteChargesSociales sociales;
  sociales.codeAnnees = kLigneSel8B;
  sociales.codeTotaux = kLigneSel8C;
  sociales.assiette = "de calc.";
  sociales.general = "géné.";
  sociales.bandes = bandes;
  sociales.avantTotaux = v.avantTotaux;
  // The heading above is printed in either case; only the closing paragraph depends on the table
  // having had rows.
  if (TableauChargesSociales(r, s, a.sociales, sociales)) {
    s.AppliqueStyle("TEXTE1");
    // The note on the totals, under the table, holds two of the three lines.
    LignesAnnexe(r, 1);
    ParagrapheTransformation(
        r, s,
        "L'assiette de calcul des charges sociales est constituée de la rémunération de l'année "
        "N-2, majorée de la cotisation Madelin. " + std::string(kNoteFormationSociales));
  }
  r.NouvellePageRequise = true;
}

// The row is dereferenced only once VarianteTrouvee has accepted the lookup result; for a class it
// rejects, nothing is printed by this function.
void ImprimeAnnexeIndividuelleDeClasse(LayoutReport& r, const char* classe) {
  const VarianteAnnexeIndividuelle* v = VarianteAnnexeIndividuelleDeClasse(classe);
  if (VarianteTrouvee(v, "practice annex", classe)) ImprimeAnnexeIndividuelle(r, *v);
}

}  // namespace velmora
