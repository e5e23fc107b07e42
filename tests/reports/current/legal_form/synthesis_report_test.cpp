// The synthesis chapter of the two synthesis studies of both layouts: the
// table from line 1's cells, the chart of every yearly row, its legend named
// by line 2, and what each class and edition changes.
#include "reports/current/legal_form/synthesis_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/settings/edition.h"
#include "reports/current/business/takeover_dump_fixture.h"
#include "reports/common/older_frame.h"
#include "reports/current/legal_form/legal_form_fixture.h"
#include "reports/current/legal_form/register.h"
#include "reports/older/legal_form/register.h"
#include "wizard/report_classes.h"

namespace velmora {
namespace {

// What the synthesis tests expect of a class: whether it draws the chart, and the names that head
// the individual and company columns.
struct SynClasse {
  const char* classe;
  const char* code;
  bool graphe;
  const char* individuel;
  const char* societe;
};
// Timp_BicS alone has no chart. Other tests pick entries by position, 0 to 3, so a new class
// belongs at the end.
const SynClasse kSynClasses[] = {
    {"Timp_Sel3_V2", "IMPSELARL3", true, "BNC", "SELARL"},
    {"Timp_BicS_V2", "IMPBICS", true, "BIC", "SARL"},
    {"Timp_Sel3", "IMPSELARL3", true, "BNC", "SELARL"},
    {"Timp_BicS", "IMPBICS", false, "BIC", "SARL"},
};
// Chapter flag of the synthesis, the same for the four classes.
constexpr int kSynChamp = 4;

// Line 1 with each cell naming itself ("c1" ... "c16"), cell 11 a marker.
std::string SynLigne1() {
  std::string t;
  // A cell that names itself shows at once where it was printed. The eleventh gets a word found
  // nowhere else, so that a plain text search can prove it is left out.
  for (int i = 1; i <= 16; ++i) t += (i == 11 ? std::string("ONZE") : "c" + std::to_string(i)) + ",";
  return testing::LigneJob(1, t, "IW_SIMSEL1");
}
// The names of the sale and contribution studies, in that order, which the legend puts after its
// colons.
const std::string kSynLigne2 = testing::LigneJob(2, "Vente au cabinet,Apport au cabinet,", "IW_SIMSEL1");

// `n` yearly rows from 2025, the first without a number as the producer
// writes it.
std::string SynAnnees(int n) {
  // Row i holds the year 2025 + i and three amounts that start at 40 000, 41 000 and 42 000, so a
  // value tells both its series and its year. For i = 2: 2027, 40002, 41002, 42002, then empty
  // cells.
  std::string r;
  for (int i = 0; i < n; ++i)
    r += testing::LigneJob(i, std::to_string(2025 + i) + "," + std::to_string(40000 + i) + "," +
                                  std::to_string(41000 + i) + "," + std::to_string(42000 + i) +
                                  ",,",
                           "IW_SIMSEL7C");
  return r;
}

// Reads two sides of a printed chapter back from the trace: the table through its rows and the
// chart through the script lines that describe it.
class Synthesis : public testing::LegalFormHarness {
 protected:
  void TearDown() override {
    // Tests here set the global edition; it goes back to empty before the base fixture cleans up,
    // so that the next test starts from the default.
    CodeEdition = "";
    testing::LegalFormHarness::TearDown();
  }
  // Prints the synthesis chapter alone for a class, from job rows given as text.
  void Synthese(const SynClasse& c, const std::string& lignes) {
    Etude(c.classe, c.code, kSynChamp, lignes);
  }
  // The script lines that begin with `debut`.
  std::vector<std::string> Lignes(const std::string& debut) const {
    // Searching backwards from position 0 can only match at the start of the line, so this is a
    // prefix test. The order of the script is kept, which lets callers use front and back as first
    // and last year.
    std::vector<std::string> r;
    for (const auto& s : trace.scripts)
      for (const std::string& l : s)
        if (l.rfind(debut, 0) == 0) r.push_back(l);
    return r;
  }
  // The body rows' cells, each followed by "|", from the first label on.
  std::vector<std::string> Corps() const {
    std::vector<std::string> r;
    // Once the first label is met the flag stays up, so the heading rows above are skipped. It is
    // raised before the cell count is tested, so the labelled row itself is kept.
    bool dans = false;
    for (const auto& l : trace.rangees) {
      if (!l.cellules.empty() && l.cellules[0] == "Cumul des revenus disponibles") dans = true;
      // Body rows have seven cells; rows after the first label with another count, if there are
      // any, are not part of the body.
      if (!dans || l.cellules.size() != 7) continue;
      std::string t;
      for (const std::string& c : l.cellules) t += c + "|";
      r.push_back(t);
    }
    return r;
  }
};

// Columns 3, 5 and 7 hold the amounts, the others the label, the colon and spacers. "Retraite"
// fills all three from cells 2, 12 and 16, while the placements below it fill only the fifth, from
// cells 5 to 10.
TEST_F(Synthesis, TableTakesEachCellOfLineOneButTheEleventh) {
  const std::vector<std::string> attendu = {
      "Cumul des revenus disponibles|:|c1||c3||c13|",
      "Trésorerie distribuable conservée|:|||c4||c14|",
      "Retraite|:|c2||c12||c16|",
      "Plus-value en report d'imposition|:|||||c15|",
      "- Assurance vie au terme de l'étude|:|||c5|||",
      "- Contrat de capitalisation|:|||c6|||",
      "- Valeurs mobilières|:|||c7|||",
      "- Immobilier d'usage|:|||c8|||",
      "- Immobilier de rapport|:|||c9|||",
      "- Participations|:|||c10|||",
  };
  for (const SynClasse& c : kSynClasses) {
    SCOPED_TRACE(c.classe);
    Synthese(c, SynLigne1() + kSynLigne2 + SynAnnees(2));
    EXPECT_EQ(Corps(), attendu);
    EXPECT_FALSE(Contient("ONZE"));
    // The second descriptor printed is the heading's. Its cells are found through it: the
    // individual name once, then the company's name over both of its columns.
    EXPECT_EQ(Cellules(Descripteurs()[1]).front(),
              std::string("||") + c.individuel + "||" + c.societe + "||" + c.societe + "|");
    EXPECT_TRUE(Contient("Synthèse des simulations"));
  }
}

// Each case gives the number of points it must draw, for the labels and for each of the three
// series alike.
TEST_F(Synthesis, ChartHasOnePointPerYearlyRowAndStopsAtAnotherCode) {
  struct Cas {
    const char* quoi;
    std::string lignes;
    size_t points;
  } cas[] = {
      {"one year", SynAnnees(1), 1},
      {"twelve years", SynAnnees(12), 12},
      // A row of the next code is not a year of the chart.
      {"then another code", SynAnnees(3) + testing::LigneJob(1, "2099,1,2,3,,", "IW_SIMSEL7D"), 3},
  };
  for (const SynClasse& c : kSynClasses)
    for (const Cas& k : cas) {
      SCOPED_TRACE(std::string(c.classe) + " " + k.quoi);
      Synthese(c, SynLigne1() + kSynLigne2 + k.lignes);
      // For a class without a chart neither the script nor its heading may appear, and the checks
      // that follow would have nothing to read.
      if (!c.graphe) {
        EXPECT_TRUE(trace.scripts.empty());
        EXPECT_FALSE(Contient("Evolution du budget personnel"));
        continue;
      }
      ASSERT_EQ(trace.scripts.size(), 1u);
      const std::vector<std::string> etiquettes = Lignes("#ETIQUETTES=");
      // An ASSERT, because front and back are called on this list below and need at least one
      // entry.
      ASSERT_EQ(etiquettes.size(), k.points);
      // Series are numbered from 1 in the script. The space after the number belongs to the prefix
      // and keeps #1 from matching a longer number.
      for (int serie = 1; serie <= 3; ++serie)
        EXPECT_EQ(Lignes("#VALEURS=#" + std::to_string(serie) + " ").size(), k.points);
      EXPECT_EQ(etiquettes.front(), "#ETIQUETTES=2025");
      // The last year is 2025 + points - 1: 2036 for twelve rows.
      EXPECT_EQ(etiquettes.back(), "#ETIQUETTES=" + std::to_string(2024 + k.points));
      // The third series starts at 42 000, so its last value is 42 000 + points - 1: 42 011 for
      // twelve rows, 42 000 for one.
      EXPECT_EQ(Lignes("#VALEURS=#3 ").back(), "#VALEURS=#3 " + std::to_string(41999 + k.points));
      EXPECT_FALSE(Contient("2099"));
    }
}

TEST_F(Synthesis, MissingRowsCutTheChapterShort) {
  for (const SynClasse& c : kSynClasses) {
    SCOPED_TRACE(c.classe);
    // No line 1: the title and the heading alone.
    Synthese(c, kSynLigne2 + SynAnnees(3));
    EXPECT_TRUE(Contient("Synthèse des simulations"));
    EXPECT_TRUE(trace.rangees.empty());
    EXPECT_TRUE(trace.scripts.empty());
    EXPECT_FALSE(Contient("Evolution du budget personnel"));
    // No yearly row: the table and the heading without chart.
    Synthese(c, SynLigne1() + kSynLigne2);
    EXPECT_FALSE(Corps().empty());
    EXPECT_TRUE(trace.scripts.empty());
    // The chart's heading does not wait for the yearly rows: a class that has a chart prints it
    // even when nothing is drawn below.
    EXPECT_EQ(Contient("Evolution du budget personnel"), c.graphe);
  }
}

// Calls the legend's function directly, without printing. The individual label never takes a
// study's name, and a missing name leaves its label ending after the colon rather than dropping
// it.
TEST_F(Synthesis, LegendNamesTheTwoStudiesOfLineTwo) {
  // The results are dereferenced unchecked, so both names must be classes the lookup knows.
  const VarianteSyntheseTransformation& v = *VarianteSyntheseDeClasse("Timp_Sel3_V2");
  const VarianteSyntheseTransformation& bic = *VarianteSyntheseDeClasse("Timp_BicS_V2");
  struct Cas {
    const VarianteSyntheseTransformation* v;
    LigneTransformation ligne;
    std::vector<std::string> attendu;
  } cas[] = {
      {&v, LigneTransformationDeTexte("Vente au cabinet,Apport au cabinet,", 2),
       {"BNC", "SELARL (Vente) : Vente au cabinet", "SELARL (Apport) : Apport au cabinet"}},
      // Without line 2 nothing follows the colons.
      {&v, LigneTransformation{}, {"BNC", "SELARL (Vente) : ", "SELARL (Apport) : "}},
      {&bic, LigneTransformationDeTexte("Boutique vendue", 2),
       {"BIC", "SARL (Vente) : Boutique vendue", "SARL (Apport) : "}},
  };
  for (const Cas& c : cas) EXPECT_EQ(LibellesLegendeSynthese(*c.v, c.ligne), c.attendu);
}

TEST_F(Synthesis, ChartSeriesTakeTheLegendsColours) {
  Synthese(kSynClasses[0], SynLigne1() + kSynLigne2 + SynAnnees(2));
  const std::vector<std::string> couleurs = Lignes("#COULEURS=");
  ASSERT_EQ(couleurs.size(), 3u);
  // This report is never printed; it is only there to give access to the colour table the chart is
  // compared with.
  auto r = Cree("Timp_Sel3_V2", "IMPSELARL3");
  ASSERT_NE(r, nullptr);
  Tsimpression s(r.get());
  // Series 1, 2 and 3 take colours 3, 2 and 9 of that table, so the number of a series is not the
  // number of its colour.
  EXPECT_EQ(couleurs[0], "#COULEURS=#1 " + s.CouleurGraphe(3));
  EXPECT_EQ(couleurs[1], "#COULEURS=#2 " + s.CouleurGraphe(2));
  EXPECT_EQ(couleurs[2], "#COULEURS=#3 " + s.CouleurGraphe(9));
}

// A table ending low sends the chart and its legend to a page of their own
// under the repeated title, their heading with them.
TEST_F(Synthesis, ChartStartingLowGoesToTheNextPage) {
  // Loads the rows without printing, because the chapter's function has to be replaced first.
  Job(SynLigne1() + kSynLigne2 + SynAnnees(4));
  auto r = Cree("Timp_Sel3_V2", "IMPSELARL3");
  ASSERT_NE(r, nullptr);
  auto& rapport = dynamic_cast<LayoutReport&>(*r);
  // Puts a wrapper in place of the chapter: it feeds lines until the position reaches 100, then
  // calls the real function. The report is captured by reference and must live until Imprime has
  // run.
  EtudeDe(*r).Remplace(ImprimeSyntheseDeClasse, [&rapport] {
    while (rapport.PositionY() < 100) rapport.NouvelleLigne();
    ImprimeSyntheseDeClasse(rapport, "Timp_Sel3_V2");
  });
  r->Imprime(testing::DrapeauxChapitre("IMPSELARL3", kSynChamp));
  const std::string p = Pages();
  const size_t page2 = p.find("== page 2");
  ASSERT_NE(page2, std::string::npos);
  EXPECT_GT(p.find("Evolution du budget personnel"), page2);
  // Searched from the second page on, so a "(suite)" on the first would not count.
  EXPECT_NE(p.find("(suite)", page2), std::string::npos);
  // The page turn must not draw the chart twice.
  EXPECT_EQ(trace.scripts.size(), 1u);
}

// The classes are positions in kSynClasses. The first two have their bands in the default edition;
// the last two only under TALMO.
TEST_F(Synthesis, TalmoBandsInTheOlderLayoutOnly) {
  struct Cas {
    int classe;
    const char* edition;
    bool bandes;
  } cas[] = {{0, "", true}, {1, "", true}, {2, "", false}, {2, "TALMO", true},
             {3, "", false}, {3, "TALMO", true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(kSynClasses[c.classe].classe) + " " + c.edition);
    CodeEdition = c.edition;
    Synthese(kSynClasses[c.classe], SynLigne1() + kSynLigne2 + SynAnnees(2));
    const std::vector<std::string> d = Descripteurs();
    // Compares the start of the descriptor only, so whatever follows the band's name is free to
    // change.
    const auto avec = [&d](const std::string& debut) {
      return std::any_of(d.begin(), d.end(),
                         [&debut](const std::string& x) { return x.rfind(debut, 0) == 0; });
    };
    EXPECT_EQ(avec("TBGC"), c.bandes);
    EXPECT_EQ(avec("EFHC"), c.bandes);
    // The rest of the table is the same.
    EXPECT_EQ(Corps().size(), 10u);
  }
}

// The family's own registers: the wizard finds each layout's class of the
// synthesis codes and the current dismemberment, and prints its chapter.
TEST_F(Synthesis, WizardChoosesEachLayoutsClassOfTheCode) {
  // Both registers are emptied before the family is registered, so the class found can only come
  // from the two calls below. In the other order the lookup would have nothing left.
  ReinitialiseTablesAnciennes();
  ReinitialiseClassesImpression();
  RegisterLegalFormReports();
  RegisterOlderLegalFormReports();
  struct Cas {
    const char* code;
    testing::Famille famille;
    const char* classe;
    int champ;
    const char* texte;
  } cas[] = {
      {"IMPSELARL3", testing::Famille::Actuelle, "Timp_Sel3_V2", kSynChamp, "Cumul des revenus disponibles"},
      {"IMPSELARL3", testing::Famille::Ancienne, "Timp_Sel3", kSynChamp, "Cumul des revenus disponibles"},
      {"IMPBICS", testing::Famille::Actuelle, "Timp_BicS_V2", kSynChamp, "Cumul des revenus disponibles"},
      {"IMPBICS", testing::Famille::Ancienne, "Timp_BicS", kSynChamp, "Cumul des revenus disponibles"},
      {"IMPSELDEMBR", testing::Famille::Actuelle, "Timp_SelDemembr_V2", 2, "Barème du démembrement fiscal :"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.classe);
    // Loaded anew for each case. The dismemberment gets the synthesis rows too, as only the
    // heading of its scale is looked for.
    Job(SynLigne1() + kSynLigne2 + SynAnnees(2));
    // The same code must give two different classes depending on the layout asked for: IMPSELARL3
    // gives Timp_Sel3_V2 or Timp_Sel3.
    EXPECT_EQ(ImprimeParCode(c.code, testing::DrapeauxChapitre(c.code, c.champ), c.famille), c.classe);
    EXPECT_TRUE(Contient(c.texte));
  }
}

// Uses recorded jobs instead of rows built here. Both layouts of a code read the same dump, so
// what differs between their golden pages comes from the class.
TEST_F(Synthesis, PagesOfEachLayout) {
  struct Cas {
    const char* classe;
    const char* code;
    const char* dump;
    const char* golden;
  } cas[] = {
      {"Timp_Sel3_V2", "IMPSELARL3", "garnier_selarl_synthesis.txt",
       "current/legal_form/golden/synthesis_impselarl3"},
      {"Timp_BicS_V2", "IMPBICS", "garnier_bic_synthesis.txt",
       "current/legal_form/golden/synthesis_impbics"},
      {"Timp_Sel3", "IMPSELARL3", "garnier_selarl_synthesis.txt",
       "older/legal_form/golden/synthesis_impselarl3"},
      {"Timp_BicS", "IMPBICS", "garnier_bic_synthesis.txt",
       "older/legal_form/golden/synthesis_impbics"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.golden);
    // This test does not go through Etude, so it restarts the fixture itself before loading the
    // household and the job of the next case.
    Recommence();
    Charge(testing::kFoyerTransformation);
    std::string erreur;
    // Stops with the loader's own message, since pages printed without the job would only give a
    // misleading difference.
    ASSERT_TRUE(testing::ChargeLignesDump(testing::LignesDumpReprise(c.dump), &erreur)) << erreur;
    auto r = Cree(c.classe, c.code);
    ASSERT_NE(r, nullptr);
    r->Imprime(testing::DrapeauxChapitre(c.code, kSynChamp));
    testing::CompareAvecGolden(std::string("tests/reports/") + c.golden + ".pages.txt", Pages());
    // The PDF is written beside the comparison; no check here reads it back.
    EcritPdf(std::string("legal_form_synthesis_") + c.classe);
  }
}

}  // namespace
}  // namespace velmora
