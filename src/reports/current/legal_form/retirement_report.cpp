/*
 * Prints the retirement chapter of one study from rows stored under the report's key. The variant
 * supplies the row codes, wording and widths, and the edition chooses between its two looks. The
 * pension section reads the scheme rows once, prints the net pensions and their detail from them,
 * and uses the totals to word the note below. Contributions and saving follow when the variant has
 * codes for them. The sections share the page position and font held by the report and the
 * printer, so they have to run in this order, after the chapter is opened.
 */
#include "reports/current/legal_form/retirement_report.h"

#include <climits>
#include <string>
#include <vector>

#include "calc/finance/aligned_amounts.h"
#include "foundation/settings/edition.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/wording.h"
#include "reports/common/legal_form_rows.h"
#include "reports/common/older_frame.h"
#include "reports/current/legal_form/variant_lookup.h"

namespace velmora {

namespace {

// Eleven columns, 16 + 1 + 4 x 16 + 1 + 4 x 16 = 146. The full-width rows of this table write that
// 146 out by hand, so it has to follow any change here.
constexpr const char* kColonnesCotisationsRetraite =
    "/16,1,16,16,16,16,1,16,16,16,16/c,c,c,c,c,c,c,c,c,c,c,c,c";
// The 64 is four columns of 16, so each group heading stands exactly over its side.
constexpr const char* kGroupesCotisationsRetraite = "/16,1,64,1,64/c,c,c,c,c";
// 30 + 1 + 24 + 24 = 79, the default largeurDetail; a variant with another width would no longer
// match these fixed columns.
constexpr const char* kColonnesDetailRetraite = "/30,1,24,24/g,c,c,c";
// The caption row over the two sides centres its empty label cell too.
constexpr const char* kEnteteDetailRetraite = "TMG/30,1,24,24/c,c,c,c";
// Where the contributions and the saving would start too low on the page.
constexpr float kSeuilCotisationsRetraite = 150;
constexpr float kSeuilEpargneRetraite = 200;
constexpr const char* kRegimesRetraite[3] = {"Régime de Base", "Régime Complémentaire",
                                             "Régime Supplémentaire"};

// The two sides' net pensions of one scheme row: pension - reduction +
// increase, a cell that is no number counting 0.
double ValeurRetraite(const LigneTransformation& l, int n) {
  return static_cast<double>(ConvertitEnReel(l.Cellule(n)));
}
// Practice side, cells 2 to 4: "1000", "50" and "20" give 1000 - 50 + 20 = 970.
double NetIndividuelRetraite(const LigneTransformation& l) {
  return ValeurRetraite(l, 2) - ValeurRetraite(l, 3) + ValeurRetraite(l, 4);
}
// Company side, the same sum on cells 5 to 7.
double NetSocieteRetraite(const LigneTransformation& l) {
  return ValeurRetraite(l, 5) - ValeurRetraite(l, 6) + ValeurRetraite(l, 7);
}

// Rounded, not cut: the assessment and the synthesis print the same pension.
std::string PensionAligneeRetraite(double montant) {
  // The amount is rounded before it is formatted, so 1234.6 prints as 1235.
  std::string t;
  FormateMontantAligne(true, 6, 1, static_cast<double>(ArrondiEntier(montant)), t);
  return t;
}

// Text of one detail amount, where n is a cell from 2 to 7. A missing row gives an empty text and
// not a 0, so the reader can tell the two apart.
std::string MontantDetailRetraite(const VarianteRetraiteTransformation& v, const LigneTransformation& l,
                          int n) {
  if (!l.trouvee) return "";
  const double x = ValeurRetraite(l, n);
  // Whole euros with halves to even: 1234.5 becomes 1234, and then the thousands are set apart.
  if (v.montantsDetail == DetailRetraite::EntierArrondi)
    return SepareMilliers(FormateReel(1, 0, static_cast<double>(ArrondiEntier(x))));
  std::string t;
  FormateMontantAligneDecimales(true, 6, 1, x, t);
  return VirguleDecimale(t);
}

// Eleven cells' styles, the separators' in columns 2 and 7, then the widths.
std::string DescripteurCotisationsRetraite(const char* cellule, const char* separateur) {
  // The separators fall on the two columns that are 1 wide. The widths begin with their own "/",
  // so no comma follows the eleventh cell.
  std::string d;
  for (int i = 1; i <= 11; ++i) {
    if (i > 1) d += ",";
    d += i == 2 || i == 7 ? separateur : cellule;
  }
  return d + kColonnesCotisationsRetraite;
}

// Sums of the unrounded net pensions. They feed the "Cumul" row and decide whether the note sends
// the reader to the next page.
struct TotauxRetraite {
  double individuel = 0;
  double societe = 0;
};

// A paragraph of notes: its pieces run on as one sentence, after `avant`
// new lines (counted from the line after the paragraph above).
struct ParagrapheRetraite {
  int avant = 0;
  std::vector<std::string> morceaux;
};

// The lines a paragraph takes within the margins, a line more for the words
// carried over.
int LignesParagrapheRetraite(const LayoutReport& r, const std::string& texte) {
  // Without a usable width the answer is one line, which avoids dividing by zero. Otherwise the
  // quotient is cut and one is added: a text 450 wide in a zone of 180 gives 2 + 1 = 3 lines.
  const double largeur = r.ZoneDroite - r.ZoneGauche;
  if (largeur <= 0) return 1;
  return static_cast<int>(r.Canevas->TextWidth(texte) / largeur) + 1;
}

// The paragraphs in the notes' style, each wrapped and justified within the
// margins. When they would run into the footer they open the next page
// instead, the chapter's title repeated, without the empty lines before them.
void EcritParagraphesRetraite(LayoutReport& r, Tsimpression& s,
                              const std::vector<ParagrapheRetraite>& paragraphes) {
  // Set before measuring, since the text width and line height below depend on the current font.
  s.AppliqueStyle("TEXTE2");
  // A paragraph's block ends on a line of its own before the next one's
  // empty lines.
  int lignes = static_cast<int>(paragraphes.size()) - 1;
  // The count starts at one line for each paragraph after the first. Three paragraphs of two
  // lines, with 5, 1 and 1 empty lines before them, give 2 + 7 + 3 + 3 = 15. Both callers pass at
  // least one paragraph; an empty list would start at -1.
  for (const ParagrapheRetraite& p : paragraphes) {
    std::string texte;
    for (const std::string& m : p.morceaux) texte += m;
    lignes += p.avant + LignesParagrapheRetraite(r, texte);
  }
  // The group is tested as a whole and before anything is written, so its paragraphs move to the
  // next page together.
  const bool saut = r.SautAvantBloc(s, static_cast<float>(lignes * r.Canevas->LineHeight()));
  for (size_t i = 0; i < paragraphes.size(); ++i) {
    // A block leaves the page's font as its last run set it: the style comes
    // again before the lines and inside the block.
    s.AppliqueStyle("TEXTE2");
    // After a page change the first paragraph drops its empty lines; the later ones keep theirs,
    // which separate them from the paragraph above.
    if (!saut || i > 0)
      for (int k = 0; k < paragraphes[i].avant; ++k) r.NouvelleLigne();
    r.DebutBlocTexte(0, 0);
    s.AppliqueStyle("TEXTE2");
    r.FixeAlignement(4);
    // The pieces go into one block one after the other, so a piece has to bring its own leading
    // blank, as " (voir page suivante)" does.
    for (const std::string& m : paragraphes[i].morceaux) r.EcritTexte(m);
    r.FinBlocTexte(false);
    // The trace gets the pieces one by one, not the joined sentence, and nothing is sent when no
    // trace or no paragraph callback is set.
    if (TraceRapportCourante && TraceRapportCourante->paragraphe)
      for (const std::string& m : paragraphes[i].morceaux) TraceRapportCourante->paragraphe(m);
  }
}

// Prints one row per scheme, then the "Cumul" row, and returns the totals so that the caller need
// not add them up again.
TotauxRetraite TableauPensionsRetraite(Tsimpression& s, const VarianteRetraiteTransformation& v,
                               const AspectRetraite& a, bool bandes,
                               const std::vector<LigneTransformation>& regimes) {
  const std::string w = v.colonnesPensions;
  const std::string large = std::string("/") + v.largeurPensions + "/c";
  AjouteRangee(s, "THG" + large, {" "});
  AjouteRangee(s, a.entetePensions + w,
               {" ", "", v.entetesPensions[0], v.entetesPensions[1], v.entetesPensions[2]});
  AjouteRangee(s, "TMG" + large, {" "});
  BandesEntete(s, bandes);
  TotauxRetraite t;
  int rang = 0;
  for (const LigneTransformation& l : regimes) {
    const double individuel = NetIndividuelRetraite(l);
    const double societe = NetSocieteRetraite(l);
    // The gap is taken from the unrounded pensions and then rounded, so it can differ by 1 from
    // the printed figures: 1000.4 and 1200.6 print as 1000 and 1201, with a gap of 200. The first
    // row counts as odd.
    AjouteRangee(s, (++rang % 2 == 1 ? a.impairePensions : a.pairePensions) + w,
                 {l.Cellule(1), "", PensionAligneeRetraite(individuel), PensionAligneeRetraite(societe),
                  PensionAligneeRetraite(societe - individuel)});
    t.individuel += individuel;
    t.societe += societe;
  }
  BandesFin(s, w, bandes);
  // The totals are also rounded after adding, so they may differ slightly from the sum of the
  // printed rows.
  AjouteRangee(s, "FMG" + w,
               {"Cumul", "", PensionAligneeRetraite(t.individuel), PensionAligneeRetraite(t.societe),
                PensionAligneeRetraite(t.societe - t.individuel)});
  AjouteRangee(s, "FBG" + w, {});
  return t;
}

// The detail of the first three scheme rows, each under its scheme's fixed
// name whatever its label; a missing row leaves its amounts empty.
void TableauDetailRetraite(LayoutReport& r, Tsimpression& s, const VarianteRetraiteTransformation& v,
                   const AspectRetraite& a, bool bandes,
                   const std::vector<LigneTransformation>& regimes) {
  const std::string large = std::string("/") + v.largeurDetail + "/c";
  // The pension table came before, so the detail starts a table of its own with its own placement.
  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, "THG" + large, {" "});
  AjouteRangee(s, "TMG" + large, {"DETAIL DES CALCULS"});
  AjouteRangee(s, "TMG" + large, {" "});
  AjouteRangee(s, kEnteteDetailRetraite,
               {" ", "", v.entetesDetail[0], v.entetesDetail[1]});
  BandesEntete(s, bandes);
  const std::string detail = std::string(a.detail) + kColonnesDetailRetraite;
  const std::string minoration = std::string(a.detailMinoration) + kColonnesDetailRetraite;
  // A scheme the person belongs to on neither side (no supplementary scheme
  // for a trader) has no detail to give: its block is left out.
  std::vector<size_t> detailles;
  for (size_t k = 0; k < 3; ++k) {
    // Rows are matched to the three fixed names by position. A list shorter than three is filled
    // with a default row, which counts as not found.
    const LigneTransformation l = k < regimes.size() ? regimes[k] : LigneTransformation{};
    bool vide = l.trouvee;
    // A block is dropped when its row exists and cells 2 to 7 all count 0; the loop stops at the
    // first other value. A missing row starts as not empty, so its block stays and the gap in the
    // data shows.
    for (int n = 2; n <= 7 && vide; ++n) vide = ValeurRetraite(l, n) == 0;
    if (!vide) detailles.push_back(k);
  }
  // The list keeps positions and not rows, so when the second scheme is dropped the third one
  // still gets its own name.
  for (size_t k : detailles) {
    const LigneTransformation l = k < regimes.size() ? regimes[k] : LigneTransformation{};
    // The missing row is reported with its scheme and the report's key, but printing goes on with
    // empty amounts.
    if (!l.trouvee)
      SignaleAnomalieRapport(std::string("retirement detail without its row for \"") +
                             kRegimesRetraite[k] + "\": " + r.CleInterfa);
    AjouteRangee(s, a.regimeDetail + std::string("/") + v.largeurDetail + "/g",
                 {kRegimesRetraite[k]});
    AjouteRangee(s, "TBAN6", {" "});
    const auto montants = [&](int individuel, int societe) {
      // Pairs the same part of both sides: cells 2 and 5 for the pension, 3 and 6 for the
      // reduction, 4 and 7 for the increase.
      return std::pair{MontantDetailRetraite(v, l, individuel), MontantDetailRetraite(v, l, societe)};
    };
    const auto [rente1, rente2] = montants(2, 5);
    const auto [minoration1, minoration2] = montants(3, 6);
    const auto [majoration1, majoration2] = montants(4, 7);
    AjouteRangee(s, detail, {"Rente", "", rente1, rente2});
    AjouteRangee(s, minoration, {"Minoration", "", minoration1, minoration2});
    AjouteRangee(s, detail, {"Majoration", "", majoration1, majoration2});
    // The spacer goes between blocks, not after the last one. Comparing with the last kept scheme,
    // not with the third, keeps this right when a scheme is dropped.
    if (k != detailles.back()) AjouteRangee(s, "TBAN6", {" "});
  }
  AjouteRangee(s, "EFH" + large, {" "});
  // Needs both the layout's bands and the variant's consent, unlike the other tables, which ask
  // for the bands alone.
  if (bandes && v.bandeFinDetail) AjouteRangee(s, "EFHC" + large, {" "});
  AjouteRangee(s, "FHG" + large, {" "});
  AjouteRangee(s, "FMG" + large, {" "});
  AjouteRangee(s, "FBG" + large, {});
}

// Prints the two tables, then the notes as one group. The full integer range puts no limit on the
// rows read, and without any scheme row the section prints nothing, not even its title or notes.
void SectionPensionsRetraite(LayoutReport& r, Tsimpression& s, const VarianteRetraiteTransformation& v,
                     const AspectRetraite& a, bool bandes) {
  const std::vector<LigneTransformation> regimes =
      LignesTransformation(r.CleInterfa, v.codePensions, INT_MIN, INT_MAX);
  if (regimes.empty()) return;
  TitreTableauCentre(r, s, v.titrePensions, 0);
  const TotauxRetraite t = TableauPensionsRetraite(s, v, a, bandes, regimes);
  s.AppliqueStyle("TEXTE1");
  for (int i = 0; i < 6; ++i) r.NouvelleLigne();
  TableauDetailRetraite(r, s, v, a, bandes, regimes);
  // The mark runs on after the note, in its sentence.
  std::vector<ParagrapheRetraite> notes = {{5, {v.noteBaisse}}};
  // Added when the company total is strictly lower: 25000 against 30000 gives -5000 and the mark,
  // equal totals give none. The test uses unrounded totals, so a gap of -0.3 adds it although it
  // rounds to 0.
  if (v.voirPageSuivante && t.societe - t.individuel < 0)
    notes[0].morceaux.push_back(" (voir page suivante)");
  // Cell 1 of each note row becomes a paragraph of its own, one empty line below the previous one.
  // A variant without codeNotes has none.
  if (v.codeNotes)
    for (const LigneTransformation& l : LignesTransformation(r.CleInterfa, v.codeNotes, INT_MIN, INT_MAX))
      notes.push_back({1, {l.Cellule(1)}});
  if (v.reinvestissement) notes.push_back({1, {v.reinvestissement}});
  EcritParagraphesRetraite(r, s, notes);
}

// Low on the page a section opens the next one, the chapter's title
// repeated; otherwise it keeps five lines from what is above it.
void OuvreSectionRetraite(LayoutReport& r, Tsimpression& s, float seuil) {
  // After a page change the title is already in place, so the five empty lines are left out.
  if (r.SautAvecTitreSiBesoin(s, seuil)) return;
  for (int i = 0; i < 5; ++i) r.NouvelleLigne();
}

// Prints both cumulated totals and their gap from cells 7, 8 and 9 of the totals row.
void CumulsCotisationsRetraite(LayoutReport& r, Tsimpression& s, const VarianteRetraiteTransformation& v,
                       const LigneTransformation& totaux) {
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < 3; ++i) r.NouvelleLigne();
  s.NouveauTableau();
  s.FixePlacement(1);
  const std::string lb = std::string("LB") + v.colonnesCumuls;
  AjouteRangee(s, "TBAN6", {""});
  if (totaux.trouvee) {
    const std::string devise = " " + DonneLibelleDevise(false);
    const std::string& individuel = totaux.Cellule(7);
    const std::string& societe = totaux.Cellule(8);
    AjouteRangee(s, lb, {v.cumuls[0], " : " + individuel + devise});
    AjouteRangee(s, lb, {v.cumuls[1], " : " + societe + devise});
    // The gap is read from cell 9 and not worked out here, so the line shows the stored texts,
    // such as " : 5 000 - 4 000 = 1 000". Unlike the two lines above it carries no currency.
    AjouteRangee(s, lb, {"Ecart", " : " + individuel + " - " + societe + " = " + totaux.Cellule(9)});
  } else {
    // Without a totals row the labels still print, with nothing beside them.
    AjouteRangee(s, lb, {v.cumuls[0], ""});
    AjouteRangee(s, lb, {v.cumuls[1], ""});
    AjouteRangee(s, lb, {"Ecart", ""});
  }
  AjouteRangee(s, std::string("FB") + v.colonnesCumuls, {});
}

// Prints the yearly contributions of both sides, their totals and the cumulated lines. The caller
// has checked that codeCotisations is set.
void SectionCotisationsRetraite(LayoutReport& r, Tsimpression& s, const VarianteRetraiteTransformation& v,
                        const AspectRetraite& a, bool bandes) {
  const std::vector<LigneTransformation> annees =
      LignesTransformation(r.CleInterfa, v.codeCotisations, INT_MIN, INT_MAX);
  // Tested before the section is opened, so a study without yearly rows gets no page change, title
  // or empty table.
  if (annees.empty()) return;
  OuvreSectionRetraite(r, s, kSeuilCotisationsRetraite);
  TitreTableauCentre(r, s, "Détail des cotisations retraite", 0);
  const std::string w = kColonnesCotisationsRetraite;
  const std::string groupes = kGroupesCotisationsRetraite;
  AjouteRangee(s, "THG/146/c", {" "});
  AjouteRangee(s, a.groupesCotisations + groupes,
               {" ", "", v.entetesCotisations[0], "", v.entetesCotisations[1]});
  AjouteRangee(s, a.groupesCotisationsSuite + groupes, {" "});
  const std::string entete =
      DescripteurCotisationsRetraite(a.enteteCotisations, a.enteteSeparateurCotisations);
  AjouteRangee(s, entete, {"Année", "", "Assiette", "Régime", "Régime", "Régime", "", "Assiette",
                           "Régime", "Régime", "Régime"});
  AjouteRangee(s, entete, {" ", "", "", "de base", "compl.", "suppl.", "", "", "de base",
                           "compl.", "suppl."});
  BandesEntete(s, bandes);
  const std::string impaire = DescripteurCotisationsRetraite(a.impaireCotisations, a.separateurCotisations);
  const std::string paire = DescripteurCotisationsRetraite(a.paireCotisations, a.separateurCotisations);
  int rang = 0;
  // Cell 1 is the year, cells 2 to 5 are the practice side and 6 to 9 the company side. The empty
  // texts fill the separator columns 2 and 7 and keep the amounts under their headings.
  for (const LigneTransformation& l : annees)
    AjouteRangee(s, ++rang % 2 == 1 ? impaire : paire,
                 {l.Cellule(1), "", l.Cellule(2), l.Cellule(3), l.Cellule(4), l.Cellule(5), "",
                  l.Cellule(6), l.Cellule(7), l.Cellule(8), l.Cellule(9)});
  AjouteRangee(s, "EFH/146/c", {" "});
  if (bandes) AjouteRangee(s, "EFHC/146/c", {" "});
  AjouteRangee(s, "FHG/146/c", {" "});
  // The totals and the cumulated lines come from their own row alone.
  const LigneTransformation t = PremiereLigneTransformation(r.CleInterfa, v.codeTotaux);
  if (!t.trouvee)
    SignaleAnomalieRapport(std::string("retirement contributions without their totals row: ") +
                           r.CleInterfa);
  // The base columns have no total and stay blank; cells 1 to 3 and 4 to 6 are the scheme totals
  // of the two sides.
  AjouteRangee(s, "FMG" + w, {" ", "", "", t.Cellule(1), t.Cellule(2), t.Cellule(3), "", "",
                              t.Cellule(4), t.Cellule(5), t.Cellule(6)});
  AjouteRangee(s, "FBG/146/c", {});
  CumulsCotisationsRetraite(r, s, v, t);
  // The note on exact sums is printed only when there are totals for it to speak of.
  if (t.trouvee) EcritNoteSommesExactes(r, s);
}

// Works from a single row: cells 1 to 3 fill the first table row, 4 to 6 the second, and 7 and 8
// go into the closing sentence. Without that row it returns before any page change or title.
void SectionEpargneRetraite(LayoutReport& r, Tsimpression& s, const VarianteRetraiteTransformation& v,
                    const AspectRetraite& a, bool bandes) {
  const LigneTransformation l = PremiereLigneTransformation(r.CleInterfa, v.codeEpargne);
  if (!l.trouvee) return;
  s.AppliqueStyle("TEXTE2");
  OuvreSectionRetraite(r, s, kSeuilEpargneRetraite);
  TitreTableauCentre(r, s, "Cotisation à investir pour compenser la perte de revenu différé", 0);
  const std::string w = v.colonnesEpargne;
  const std::string large = std::string("/") + v.largeurEpargne + "/c";
  AjouteRangee(s, "THG" + large, {" "});
  AjouteRangee(s, a.enteteEpargne + w, {" ", "1re cotisation", "Coût total"});
  AjouteRangee(s, a.enteteEpargne + w, {" "});
  BandesEntete(s, bandes);
  AjouteRangee(s, a.periodiqueEpargne + w, {l.Cellule(1), l.Cellule(2), l.Cellule(3)});
  AjouteRangee(s, a.uniqueEpargne + w, {l.Cellule(4), l.Cellule(5), l.Cellule(6)});
  AjouteRangee(s, "EFH" + large, {" "});
  if (bandes) AjouteRangee(s, "EFHC" + large, {" "});
  AjouteRangee(s, "FHG" + large, {" "});
  AjouteRangee(s, "FMG" + large, {""});
  AjouteRangee(s, "FBG" + large, {});
  // The second paragraph asks for no empty line and so starts right under the first; both are
  // measured together for the page change.
  EcritParagraphesRetraite(
      r, s,
      {{3, {v.combler}},
       {0,
        {"Il doit pour cela se constituer un capital de " + l.Cellule(7) +
         " qui lui permettra de percevoir le revenu manquant de " + l.Cellule(8) + "."}}});
}

}  // namespace

void ImprimeRetraiteTransformation(LayoutReport& r, const VarianteRetraiteTransformation& v) {
  const bool talmo = CodeEdition == "TALMO";
  // The chosen pointer is dereferenced without a test, so a variant needs aspectTalmo for the
  // Talmo edition and aspect for the others.
  const AspectRetraite& a = talmo ? *v.aspectTalmo : *v.aspect;
  const bool bandes = SelonEditionCourante(v.bandes);
  Tsimpression s(&r);
  r.OuvreChapitre(s, OuvertureChapitreVente(v.titre, "Retraite", 12, "TEXTE1",
                                            talmo ? v.lignesOuvertureTalmo : v.lignesOuverture));
  SectionPensionsRetraite(r, s, v, a, bandes);
  // A null code means the class has no such section. The pension section has no such test and runs
  // for each variant.
  if (v.codeCotisations) SectionCotisationsRetraite(r, s, v, a, bandes);
  if (v.codeEpargne) SectionEpargneRetraite(r, s, v, a, bandes);
  // Set last, so it asks for a new page for what follows and not for this chapter's own sections.
  r.NouvellePageRequise = true;
}

void ImprimeRetraiteTransformationDeClasse(LayoutReport& r, const char* classe) {
  const VarianteRetraiteTransformation* v = VarianteRetraiteTransformationDeClasse(classe);
  // Nothing is printed unless the lookup gave a usable row; the chapter name and class are passed
  // along to identify the failed lookup.
  if (VarianteTrouvee(v, "retirement chapter", classe)) ImprimeRetraiteTransformation(r, *v);
}

}  // namespace velmora
