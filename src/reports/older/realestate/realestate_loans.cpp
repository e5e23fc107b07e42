/*
 * Prints the loans of a real-estate study, steered by a variant record that gives the row codes,
 * the sentence builder, the layout and the column widths. The job's rows are first reduced to a
 * list of loans, each with a number, a sentence and an amount. Depending on the variant, a loan
 * then becomes a paragraph, a single sentence, or a block with releases and an amortisation table.
 * The block form goes back to the job's rows with the loan's number for its releases and yearly
 * figures. The stripe counter belongs to the caller and runs on from one loan's table to the next.
 */
#include "reports/older/realestate/realestate_loans.h"

#include <cmath>
#include <utility>

#include "foundation/print_jobs/rows/censi_bouvard_rows.h"
#include "foundation/print_jobs/rows/professional_furnished_rows.h"
#include "foundation/print_jobs/rows/realestate_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "reports/current/realestate/realestate_frame.h"

namespace velmora {

namespace {
// These must stay above the variants that copy them: namespace-scope objects of one source file
// are initialised from top to bottom, so variants placed earlier would copy empty vectors.
const std::vector<int> kQuatreColonnes = {30, 30, 30, 30};
const std::vector<int> kSeptColonnes = {25, 25, 25, 25, 25, 25, 25};
}  // namespace

// The width lists have to match the cells the table builds: four columns (year, interest, capital,
// balance), one more with `assurance`, and three more when wide. Without insurance that makes 4
// and 7, with it 5 and 8.
const VarianteEmpruntsAnciens kEmpruntsLocatifs{
    "IWVELMOREMPR", "IWVELMORDEBL",  FormeEmpruntsAnciens::Tableaux,
    &PhraseEmpruntEtude, false, kQuatreColonnes, kSeptColonnes, true};
// Eight columns of 25 mm would pass the margins of a portrait page (190 mm
// in all): the current layout's widths.
const VarianteEmpruntsAnciens kEmpruntsLocatifsRF{"IWVELMOREMPR",
                                                  "IWVELMORDEBL",
                                                  FormeEmpruntsAnciens::Tableaux,
                                                  &PhraseEmpruntEtude,
                                                  true,
                                                  {30, 30, 30, 30, 30},
                                                  {24, 24, 24, 24, 24, 24, 23, 23},
                                                  true};
const VarianteEmpruntsAnciens kEmpruntsMeubleNP{
    kLigneEmpruntCB, kLigneDeblocageCB, FormeEmpruntsAnciens::Tableaux,
    &PhraseEmpruntEtude, false, kQuatreColonnes, kSeptColonnes, false};
// The sentence form returns to the loop before any release or table is read, so the empty code and
// width lists are never used.
const VarianteEmpruntsAnciens kEmpruntsMeuble{
    kLigneEmpruntLMP, "", FormeEmpruntsAnciens::Phrases, &PhraseEmpruntMeuble, false, {}, {},
    false};
// Every row of the oldest study is a loan.
const VarianteEmpruntsAnciens kEmpruntsLocatifAncien{
    "IWVELMIREMPR", "", FormeEmpruntsAnciens::Paragraphes, &PhraseEmpruntEtudeAncienne, false, {},
    {}, false, false};

namespace {

// Only the first three loans print; the rows may hold more.
constexpr size_t kEmpruntsImprimesAnciens = 3;

struct EmpruntAncien {
  int numero;
  std::string phrase;
  double montant;
};

// Loans are numbered by their place among the rows kept, starting at 1. The later reads of
// releases and yearly rows use that number, so they rely on the job numbering its loans 1, 2, 3 in
// the same order.
std::vector<EmpruntAncien> EmpruntsDuTravail(EtudeImmobiliereAncienne& r,
                                             const VarianteEmpruntsAnciens& v) {
  std::vector<EmpruntAncien> e;
  for (const LigneTravail& l : LignesTravail(r.CleInterfa, v.code)) {
    // Yearly schedule rows share the loan's code and differ by a second number above 0; without
    // this test each year would count as a loan.
    if (v.resumesSeuls && l.numero2 != 0) continue;
    const ChampsOptions c = EtudeImmobiliereAncienne::CellulesEtude(l.texte);
    e.push_back({static_cast<int>(e.size()) + 1, v.phrase(c), ReelEtude(c[3])});
  }
  return e;
}

std::string EntierSimple(double x) { return FormateReel(0, 0, x); }

}  // namespace

// Cells of a yearly row: 1 year, 2 interest, 3 capital repaid, 4 balance, 5 payments into the
// contract, 6 and 7 savings, 8 insurance. The sums come first because the payments decide which
// layout the headings take.
void TableauAmortissementAncien(EtudeImmobiliereAncienne& r, Tsimpression& s,
                                const VarianteEmpruntsAnciens& v,
                                const std::vector<ChampsOptions>& annees, int& bande) {
  // The payments of all years together choose the layout, after rounding: a sum of 500.4 rounds to
  // 500 and stays narrow, 500.6 becomes 501 and goes wide.
  double interets = 0, versements = 0, assurance = 0;
  for (const ChampsOptions& a : annees) {
    interets += ReelEtude(a[2]);
    versements += ReelEtude(a[5]);
    if (v.assurance) assurance += ReelEtude(a[8]);
  }
  // Payments into a backing contract add its three columns.
  const bool large = std::nearbyint(versements) > 500;
  const int ins = v.assurance ? 1 : 0;
  const std::vector<int>& colonnes = large ? v.large : v.etroit;
  const int n = static_cast<int>(colonnes.size());
  // Width of columns `debut` up to but not including `fin`, cut off at the last column.
  const auto somme = [&](int debut, int fin) {
    int x = 0;
    for (int i = debut; i < fin && i < n; ++i) x += colonnes[static_cast<size_t>(i)];
    return x;
  };
  // Builds the widths and alignments, the first column's alignment apart from the rest: four
  // columns of 30 with "c" and "d" give "30,30,30,30/c,d,d,d".
  const auto largeurs = [&](const char* alignement, const char* suite) {
    std::string t;
    for (int i = 0; i < n; ++i) t += (i ? "," : "") + std::to_string(colonnes[static_cast<size_t>(i)]);
    t += "/";
    t += alignement;
    for (int i = 1; i < n; ++i) t += std::string(",") + suite;
    return t;
  };
  const std::string titres = largeurs("c", "c");
  const std::string corps = largeurs("c", "d");
  // The wide table parts the loan from the contract at "Capital restant dû".
  const int fin = 3 + ins;
  // Starts from the same border code for every column, then marks the year column and, in the wide
  // table, both sides of the parting. `fin` + 1 is a valid index there because a wide list holds
  // three columns after `fin`.
  std::vector<const char*> a(static_cast<size_t>(n), "1B"), h(static_cast<size_t>(n), "");
  a[0] = "1BD";
  h[1] = "1G";
  if (large) {
    a[static_cast<size_t>(fin)] = "1BD";
    h[static_cast<size_t>(fin + 1)] = "1G";
  }
  const std::string dA = DescripteurEnteteAncien(3, a, titres);
  const std::string dH2 = DescripteurEnteteAncien(7, h, titres);
  // The group titles span several body columns, so their widths are sums. Seven columns of 25 give
  // "25,75,75/c,c,c"; the eight-column variant gives 24, 96 and 70, still 190 in all.
  const std::string dH1 =
      large ? DescripteurEnteteAncien(7, {"", "1DG", ""},
                                      std::to_string(somme(0, 1)) + "," +
                                          std::to_string(somme(1, fin + 1)) + "," +
                                          std::to_string(somme(fin + 1, n)) + "/c,c,c")
            : DescripteurEnteteAncien(7, {"", "1G", ""},
                                      std::to_string(somme(0, 1)) + "," +
                                          std::to_string(somme(1, n)) + "/c,c");

  s.NouveauTableau();
  s.FixePlacement(3);
  AjouteRangee(s, dH1, {" "});
  std::vector<std::string> titre = {" ", "Tableau d'amortissement de l'emprunt"};
  if (large) titre.push_back("Adossement");
  AjouteRangee(s, dH1, titre);
  std::vector<std::string> e1 = {"Année", "Intérêts", "Capital"};
  std::vector<std::string> e2 = {" ", "payés", "remboursé"};
  // Insurance sits between capital and balance. Headings, body rows and totals each insert it at
  // this same place; moving it in one only would shift the figures under the wrong titles.
  if (v.assurance) {
    e1.push_back("Assurance");
    e2.push_back("");
  }
  e1.push_back("Capital");
  e2.push_back("restant dû");
  if (large) {
    e1.insert(e1.end(), {"Versements", "Epargne", "Epargne"});
    e2.insert(e2.end(), {"effectués", "en compte", "nette d'impôt"});
  }
  AjouteRangee(s, dH2, e1);
  AjouteRangee(s, dH2, e2);
  BandeEnteteAncienne b;
  b.premiere = dA;
  b.texte = "";
  EtudeImmobiliereAncienne::BandeEntete(s, b);
  for (const ChampsOptions& x : annees) {
    std::vector<std::string> c = {EntierSimple(ReelEtude(x[1])), FormateMontant(ReelEtude(x[2])),
                                  FormateMontant(ReelEtude(x[3]))};
    // Cell 8 is printed ahead of cell 4 to follow the order of the headings, not that of the row.
    if (v.assurance) c.push_back(FormateMontant(ReelEtude(x[8])));
    c.push_back(FormateMontant(ReelEtude(x[4])));
    if (large)
      for (size_t k = 5; k <= 7; ++k) c.push_back(FormateMontant(ReelEtude(x[k])));
    EtudeImmobiliereAncienne::RangeeRayee(s, bande, corps, c);
  }
  const auto total = [](double x) { return SepareMilliers(EntierSimple(x)); };
  // Only interest, insurance and payments are totalled; the other columns get blank cells so that
  // the totals stay under their own column.
  std::vector<std::string> totaux = {" ", total(interets), ""};
  if (v.assurance) totaux.push_back(total(assurance));
  totaux.push_back(" ");
  if (large) totaux.insert(totaux.end(), {total(versements), "", " "});
  EtudeImmobiliereAncienne::FinTableau(s, corps, totaux, true);
  // The note is as wide as the table: 120 for four columns of 30, 175 for seven of 25.
  EcritNoteMontantsAncienne(r, s, somme(0, n));
}

// The paragraph form prints every loan and returns early; the limit of three applies to the two
// other forms only.
void ImprimeEmpruntsAnciens(EtudeImmobiliereAncienne& r, Tsimpression& s,
                            const VarianteEmpruntsAnciens& v, int& bande,
                            const std::function<void()>& suite) {
  const std::vector<EmpruntAncien> emprunts = EmpruntsDuTravail(r, v);
  if (v.forme == FormeEmpruntsAnciens::Paragraphes) {
    for (const EmpruntAncien& e : emprunts) {
      if (TraceRapportCourante && TraceRapportCourante->paragraphe)
        TraceRapportCourante->paragraphe(e.phrase);
      r.DebutBlocTexte(0, 0);
      r.NouvelleLigne();
      r.ChoisitPolice("Times New Roman");
      r.FixeStyle(8);
      r.FixeTaille(9);
      r.EcritTexte(e.phrase);
      r.NouvelleLigne();
      r.FinBlocTexte(false);
    }
    return;
  }
  for (size_t k = 0; k < emprunts.size() && k < kEmpruntsImprimesAnciens; ++k) {
    const EmpruntAncien& e = emprunts[k];
    // A loan without a sentence is skipped but still uses one of the three places: if the second
    // is blank, the first and third print and the fourth does not.
    if (SupprimeBlancs(e.phrase, 2).empty()) continue;
    if (v.forme == FormeEmpruntsAnciens::Phrases) {
      s.AppliqueStyle("TEXTE2");
      r.NouvelleLigne();
      r.NouvelleLigne();
      s.EcritTexte(e.phrase, 0, "", 0);
      r.NouvelleLigne();
      continue;
    }
    // The loan's own row has the same code and number with a second number of 0, so it is left out
    // of the years.
    std::vector<ChampsOptions> annees;
    for (const LigneTravail& l : LignesTravail(r.CleInterfa, v.code, e.numero))
      if (l.numero2 > 0) annees.push_back(EtudeImmobiliereAncienne::CellulesEtude(l.texte));
    r.NouvelleLigne();
    // Tested before the heading, so that heading and sentence land on the same page.
    if (v.suites && r.PositionY() > 170 && suite) suite();
    s.AppliqueStyle("TITRE GRAPHE");
    r.NouvelleLigne();
    s.EcritTexte("Financement", 0, "", 0);
    r.NouvelleLigne();
    s.AppliqueStyle("TEXTE2");
    r.NouvelleLigne();
    s.EcritTexte(e.phrase, 0, "", 0);
    r.NouvelleLigne();
    std::vector<std::pair<std::string, std::string>> deblocages;
    for (const LigneTravail& l : LignesTravail(r.CleInterfa, v.deblocages, e.numero)) {
      const ChampsOptions d = EtudeImmobiliereAncienne::CellulesEtude(l.texte);
      deblocages.emplace_back(CelluleEtude(d[1]), CelluleEtude(d[2]));
    }
    s.AppliqueStyle("TEXTE2");
    // An empty line still moves down one line, which keeps the spacing LignesDeblocage asks for.
    for (const std::string& ligne : LignesDeblocage(deblocages, e.montant)) {
      if (!ligne.empty()) s.EcritTexte(ligne, 0, "", 0);
      r.NouvelleLigne();
    }
    // Tested again because the number of release lines varies and may have carried the position
    // past the limit since the first test.
    if (v.suites && r.PositionY() > 180 && suite) suite();
    TableauAmortissementAncien(r, s, v, annees, bande);
  }
}

}  // namespace velmora
