// The yearly chapters of the furnished-letting study: operating result,
// taxation and budget with its cash-flow chart. Their tables start at the
// acquisition year, works or not.
#include <string>
#include <vector>

#include "foundation/print_jobs/rows/professional_furnished_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "reports/common/older_frame.h"
#include "reports/current/realestate/professional_furnished_report.h"
#include "reports/current/realestate/study_charts.h"

namespace velmora {
namespace {

// Heading cells with their own attributes: white bold Arial on the
// theme's colour, the rule letters giving the borders.
constexpr const char* kEnteteResultatA =
    "(T)(G90)(AG7)()(RTF_COULEUR),(T)(G90)(AG7)(1DG)(RTF_COULEUR),(T)(G90)(AG7)()(RTF_COULEUR)"
    "/15,72,72/c,c,c";
// The eight value columns of 18 mm fill the two 72 mm groups of the heading above (4 x 18 = 72
// each), so the group titles stand over their own columns. With the 15 mm year column the width is
// 159 mm, the figure passed to NoteMontants; a width changed here has to change in the group
// heading and in the body as well.
constexpr const char* kEnteteResultatB =
    "(T)(G90)(AG7)()(RTF_COULEUR),(T)(G90)(AG7)(1G)(RTF_COULEUR),(T)(G90)(AG7)()(RTF_COULEUR),"
    "(T)(G90)(AG7)()(RTF_COULEUR),(T)(G90)(AG7)()(RTF_COULEUR),(T)(G90)(AG7)(1G)(RTF_COULEUR),"
    "(T)(G90)(AG7)()(RTF_COULEUR),(T)(G90)(AG7)()(RTF_COULEUR),(T)(G90)(AG7)()(RTF_COULEUR),"
    "(T)(G90)(AG7)()(RTF_COULEUR)/15,18,18,18,18,18,18,18,18/c,c,c,c,c,c,c,c,c";
// Used for a single row without cells that closes the heading. Each of its nine attribute groups
// carries the letter B among the rule letters, which the two headings above have in none, and its
// widths repeat the body's so that the vertical rules continue.
constexpr const char* kEnteteResultatC =
    "(T)(G90)(AG3)(1BD)(RTF_COULEUR),(T)(G90)(AG3)(1B)(RTF_COULEUR),(T)(G90)(AG3)(1B)(RTF_COULEUR),"
    "(T)(G90)(AG3)(1B)(RTF_COULEUR),(T)(G90)(AG3)(1BD)(RTF_COULEUR),(T)(G90)(AG3)(1B)(RTF_COULEUR),"
    "(T)(G90)(AG3)(1B)(RTF_COULEUR),(T)(G90)(AG3)(1B)(RTF_COULEUR),(T)(G90)(AG3)(1B)(RTF_COULEUR)"
    "/15,18,18,18,18,18,18,18,18/c,c,c,c,c,c,c,c,c";

constexpr const char* kEnteteImpotD =
    "(T)(G90)(AG7)()(RTF_COULEUR),(T)(G90)(AG7)(1DG)(RTF_COULEUR),(T)(G90)(AG7)(1D)(RTF_COULEUR),"
    "(T)(G90)(AG7)()(RTF_COULEUR)/18,71,71,18/c,c,c,c,c";
// The thirteen widths fit under the four of the group heading: year and parts make 10 + 8 = 18,
// each five-column block 17 + 7 + 15 + 16 + 16 = 71, and the last column 18. The total is 178 mm,
// the width given to the note under the table.
constexpr const char* kEnteteImpotE =
    "(T)(G90)(AG7)()(RTF_COULEUR),(T)(G90)(AG7)(1D)(RTF_COULEUR),(T)(G90)(AG7)()(RTF_COULEUR),"
    "(T)(G90)(AG7)()(RTF_COULEUR),(T)(G90)(AG7)()(RTF_COULEUR),(T)(G90)(AG7)()(RTF_COULEUR),"
    "(T)(G90)(AG7)(1D)(RTF_COULEUR),(T)(G90)(AG7)()(RTF_COULEUR),(T)(G90)(AG7)()(RTF_COULEUR),"
    "(T)(G90)(AG7)()(RTF_COULEUR),(T)(G90)(AG7)()(RTF_COULEUR),(T)(G90)(AG7)(1D)(RTF_COULEUR),"
    "(T)(G90)(AG7)()(RTF_COULEUR)/10,8,17,7,15,16,16,17,7,15,16,16,18/c,c,c,c,c,c,c,c,c,c,c,c,c";
// Same widths as the titles above, with the letter B added to the rule letters of each cell; it
// serves for one row without cells between the titles and the body.
constexpr const char* kEnteteImpotF =
    "(T)(G90)(AG7)(1B)(RTF_COULEUR),(T)(G90)(AG7)(1BD)(RTF_COULEUR),(T)(G90)(AG7)(1B)(RTF_COULEUR),"
    "(T)(G90)(AG7)(1B)(RTF_COULEUR),(T)(G90)(AG7)(1B)(RTF_COULEUR),(T)(G90)(AG7)(1B)(RTF_COULEUR),"
    "(T)(G90)(AG7)(1BD)(RTF_COULEUR),(T)(G90)(AG7)(1B)(RTF_COULEUR),(T)(G90)(AG7)(1B)(RTF_COULEUR),"
    "(T)(G90)(AG7)(1B)(RTF_COULEUR),(T)(G90)(AG7)(1B)(RTF_COULEUR),(T)(G90)(AG7)(1BD)(RTF_COULEUR),"
    "(T)(G90)(AG7)(1B)(RTF_COULEUR)/10,8,17,7,15,16,16,17,7,15,16,16,18/c,c,c,c,c,c,c,c,c,c,c,c,c";

}  // namespace

// Prints one table row per year row of the job, summing while it writes, then the totals and the
// remarks on the deficits. The chapter is opened and closed outside the test on the rows: with
// none, the heading and the outline entry still appear and only the body is left out.
void Timp_SimLmp_V2::ImprimeResultatExploitation() {
  Tsimpression s(this);
  OuvreChapitreLMP(s, "SIMULATION LOUEUR EN MEUBLE ; Evolution du résultat d'exploitation;DIVUVA", 240,
                   "Evolution du résultat d'exploitation;", 3, 2);
  const std::vector<ChampsOptions> annees = LitFamille(kLigneResultatMeubleLMP);
  if (!annees.empty()) {
    const int debut = AnneeDebut(false);
    s.NouveauTableau();
    s.FixePlacement(3);
    // Heading texts are split by hand over successive rows, since each row is one line of the
    // title: "Evolution avec l'investissement" continues as "immobilier" in the same cell of the
    // next row. A reworded title has to be cut again to fit its column.
    AjouteRangee(s, kEnteteResultatA, {" "});
    AjouteRangee(s, kEnteteResultatA,
                 {" ", "Evolution sans l'investissement", "Evolution avec l'investissement"});
    AjouteRangee(s, kEnteteResultatA, {" ", "immobilier", "immobilier"});
    AjouteRangee(s, kEnteteResultatB,
                 {"Année", "Bénéfices", "Déficits", "Déficits", "Déficits", "Bénéfices", "Déficits",
                  "Déficits", "Déficits"});
    AjouteRangee(s, kEnteteResultatB,
                 {" ", " ", " ", "sur global", "à imputer", " ", " ", "sur global", "restant"});
    AjouteRangee(s, kEnteteResultatB, {" ", " ", " ", " ", " ", " ", " ", " ", "à imputer"});
    AjouteRangee(s, kEnteteResultatC, {});
    AjouteRangee(s, "TBAN6", {});
    const std::string w = "15,18,18,18,18,18,18,18,18/c,d,d,d,d,d,d,d,d";
    // The deficits still to be charged (cells 4 and 8) are balances, not
    // flows: no total.
    double sommes[9] = {};
    // The year printed comes from the row's position, not from its contents: with a start in 2020,
    // the row at k = 2 is labelled 2022. The rows must therefore arrive in order and without gaps.
    for (size_t k = 0; k < annees.size(); ++k) {
      std::vector<std::string> c = {FormateEntier(debut + static_cast<int>(k), 1)};
      // Cell numbers double as column numbers and as indexes of the sums, which is why the array
      // has nine places and place 0 stays unused. Text and sum are taken from the same cell.
      for (size_t n = 1; n <= 8; ++n) {
        c.push_back(MontantCellule(annees[k][n]));
        sommes[n] += ReelCellule(annees[k][n]);
      }
      RangeeBande(s, static_cast<int>(k), w, c);
    }
    // One entry per column, the year included. Columns 4 and 8 are accumulated by the loop like
    // the others but are left empty here.
    FermeTableau(s, w,
                 {"", FormateMontant(sommes[1]), FormateMontant(sommes[2]), FormateMontant(sommes[3]),
                  "", FormateMontant(sommes[5]), FormateMontant(sommes[6]), FormateMontant(sommes[7]),
                  ""});
    NoteMontants(s, 159);
    s.AppliqueStyle("TEXTE2");
    NouvelleLigne();
    NouvelleLigne();
    // A non-professional letting carries its operating deficits ten years;
    // only the deferred depreciation has no limit.
    const bool nonProfessionnel = SupprimeBlancs(Parametre(2), 3) == "B";
    // The numbers at the end go with the paragraphs one for one, four for four, so a paragraph
    // added or removed needs its number too. Only the last paragraph depends on the letting's
    // status.
    EcritParagraphes(s,
                     {"Remarques : ", "Les déficits sont déductibles des revenus (BIC).",
                      "Les déficits imputables sur le revenu global sont déductibles de l'ensemble des "
                      "revenus du contribuable.",
                      nonProfessionnel
                          ? "Les déficits à imputer font l'objet de deux types de report. Les déficits issus "
                            "du résultat d'exploitation sont reportables pendant 10 ans, tandis que ceux "
                            "issus des amortissements sont reportables sans limitation de durée. Ces "
                            "déficits diminuent lorsqu'ils sont perdus (cas des déficits reportables 10 "
                            "ans), ou lorsque l'exercice est bénéficiaire."
                          : "Les déficits à imputer sont reportables sans limite de durée. Ils diminuent "
                            "lorsque l'exercice est bénéficiaire."},
                     {2, 1, 1, 1});
  }
  FermeChapitre();
}

// Sets the household's tax without the investment (cells 2 to 6) beside the tax with it (cells 7
// to 11), cell 12 being the difference. It follows the same course as the operating result, except
// that rates and parts are neither formatted as amounts nor summed.
void Timp_SimLmp_V2::ImprimeFiscalite() {
  Tsimpression s(this);
  OuvreChapitreLMP(s, "SIMULATION LOUEUR EN MEUBLE ; Evolution de la fiscalité ;DIVUVA", 240,
                   "Evolution de la fiscalité ;", 4, 2);
  const std::vector<ChampsOptions> annees = LitFamille(kLigneImpotLMP);
  if (!annees.empty()) {
    const int debut = AnneeDebut(false);
    AjouteRangee(s, kEnteteImpotD, {" "});
    AjouteRangee(s, kEnteteImpotD,
                 {" ", "Evolution sans l'investissement", "Evolution avec l'investissement", " "});
    AjouteRangee(s, kEnteteImpotD, {" ", "immobilier", "immobilier", " "});
    AjouteRangee(s, kEnteteImpotE,
                 {"Année", "Nb", "Revenu", "TMI", "Réduction", "Prélèv.", "Impôt", "Revenu", "TMI",
                  "Réduction", "Prélèv.", "Impôt", "Economie"});
    AjouteRangee(s, kEnteteImpotE,
                 {" ", "parts", "net", " ", "d'impôt", "sociaux.", "total", "net", " ", "d'impôt",
                  "sociaux.", "total", "ou"});
    AjouteRangee(s, kEnteteImpotE,
                 {" ", " ", "imposable", " ", " ", " ", " ", "imposable", " ", " ", " ", " ",
                  "supplément"});
    AjouteRangee(s, kEnteteImpotF, {});
    AjouteRangee(s, "TBAN6", {});
    // The body's fourth and fifth columns are 9 and 13 mm under headings of
    // 7 and 15: the same 178 mm.
    const std::string w = "10,8,17,9,13,16,16,17,9,13,16,16,18/c,d,d,d,d,d,d,d,d,d,d,d,d";
    // Cells 1 (parts), 3 and 8 (marginal rates) are not amounts.
    const auto taux = [](size_t n) { return n == 1 || n == 3 || n == 8; };
    double sommes[13] = {};
    for (size_t k = 0; k < annees.size(); ++k) {
      const ChampsOptions& a = annees[k];
      std::vector<std::string> c = {FormateEntier(debut + static_cast<int>(k), 1)};
      // Cells 1 to 12 are the columns after the year; the lambda above decides for each whether it
      // is a plain number or an amount. The totals row asks the same lambda, so the two cannot
      // disagree.
      for (size_t n = 1; n <= 12; ++n) {
        if (taux(n)) {
          std::string t = FormatePourcentageTexte(SupprimeBlancs(a[n], 3), false, n == 1 ? 1 : 2);
          // A bracket's rate without its useless decimals fits its 9 mm ("30").
          if (n != 1 && t.find(',') != std::string::npos) {
            while (t.back() == '0') t.pop_back();
            // The zeros go first, then a comma left at the end: "30,00" becomes "30," and then
            // "30", while "5,50" stops at "5,5". The test for a comma protects whole numbers,
            // since "30" without one would be cut to "3". The number of parts keeps its decimal.
            if (t.back() == ',') t.pop_back();
          }
          c.push_back(t);
        } else {
          c.push_back(MontantCellule(a[n]));
          sommes[n] += ReelCellule(a[n]);
        }
      }
      RangeeBande(s, static_cast<int>(k), w, c);
    }
    // Starts with the empty cell of the year column, then one cell per column, empty for parts and
    // rates, so that each total stays under its own column.
    std::vector<std::string> totaux = {""};
    for (size_t n = 1; n <= 12; ++n) totaux.push_back(taux(n) ? "" : FormateMontant(sommes[n]));
    // The foot is written row by row here instead of through FermeTableau: three blank rows, the
    // totals, then the closing row. The totals must come directly before that closing row, which
    // names no columns of its own.
    for (const char* style : {"EFH/", "EFHC/", "FHG/"}) AjouteRangee(s, style + w, {" "});
    AjouteRangee(s, "FMG/" + w, totaux);
    // The closing row keeps the previous row's columns.
    AjouteRangee(s, "FBG", {});
    NoteMontants(s, 178);
    s.AppliqueStyle("TEXTE2");
    NouvelleLigne();
    NouvelleLigne();
    EcritParagraphes(s, RemarquesFiscaliteMeuble(), {2, 2, 2, 2, 2, 2, 1});
  }
  FermeChapitre();
}

// Prints the yearly receipts and payments with their totals, then charts the last column. The flow
// of each year is collected during the table's loop, so the chart can only follow it.
void Timp_SimLmp_V2::ImprimeBudget() {
  Tsimpression s(this);
  OuvreChapitreLMP(s, "SIMULATION LOUEUR EN MEUBLE ; Evolution du budget ;DIVUVA", 240,
                   "Evolution du budget ;", 5, 2);
  // Length of the study, from the parameter rows and not from the number of year rows; it sets the
  // number of points of the chart.
  const int duree = ConvertitEnEntier(SupprimeBlancs(Parametre(5), 3));
  const std::vector<ChampsOptions> annees = LitFamille(kLigneTresorerieLMP);
  if (!annees.empty()) {
    const int debut = AnneeDebut(false);
    // Heading and body share the widths and differ only in alignment: titles centred, amounts to
    // the right. They add up to 150 mm, the width of the note below.
    const std::string h = "20,20,20,20,25,20,25/c,c,c,c,c,c,c";
    const std::string w = "20,20,20,20,25,20,25/c,d,d,d,d,d,d";
    s.NouveauTableau();
    s.FixePlacement(3);
    AjouteRangee(s, "THG/" + h, {" "});
    AjouteRangee(s, "TMG/" + h,
                 {"Année", "Loyers", "Charges", "Apports", "Rembours.", "Economie[+]", "Flux"});
    AjouteRangee(s, "TMG/" + h, {" ", "perçus", " ", "financiers", "d'emprunt", "ou", "de"});
    AjouteRangee(s, "TMG/" + h, {" ", " ", " ", "(adossement)", " ", "supplément [-]", "trésorerie"});
    AjouteRangee(s, "TMG/" + h, {" ", " ", " ", " ", " ", "d'impôt", " "});
    OuvreBandes(s);
    double sommes[7] = {};
    std::vector<double> flux;
    for (size_t k = 0; k < annees.size(); ++k) {
      std::vector<std::string> c = {FormateEntier(debut + static_cast<int>(k), 1)};
      for (size_t n = 1; n <= 6; ++n) {
        c.push_back(MontantCellule(annees[k][n]));
        sommes[n] += ReelCellule(annees[k][n]);
      }
      // Cell 6 is the cash flow already printed in the last column, kept here as a number for the
      // chart.
      flux.push_back(ReelCellule(annees[k][6]));
      RangeeBande(s, static_cast<int>(k), w, c);
    }
    std::vector<std::string> totaux = {""};
    for (size_t n = 1; n <= 6; ++n) totaux.push_back(FormateMontant(sommes[n]));
    FermeTableau(s, w, totaux);
    NoteMontants(s, 150);
    EcritNoteSommesExactes(*this, s);
    // One point per year of the study and one for the year of the
    // acquisition, whatever the number of rows.
    ImprimeGrapheFlux(s, flux, duree + 1, "Arial Narrow", HauteurGraphe(4));
  }
  FermeChapitre();
}

}  // namespace velmora
