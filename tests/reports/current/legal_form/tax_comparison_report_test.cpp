// The tax comparison chapter of the four transformation studies of both
// layouts: the yearly rows as the producer wrote them, the totals the
// chapter adds up itself, and what each class and edition changes.
#include "reports/current/legal_form/tax_comparison_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/settings/edition.h"
#include "foundation/text/conversions.h"
#include "reports/current/legal_form/legal_form_fixture.h"

namespace velmora {
namespace {

// The sale studies use chapter 13 and rows of IW_SIMSEL7G, the contribution studies chapter 11 and
// IW_SIMSEL7F. Only the sale studies show "I.R." over the individual column.
struct ClasseComparaison {
  const char* classe;
  const char* code;
  int champ;
  const char* ligne;  // the code of its yearly rows
  const char* individuel;
  const char* societe;
  bool impotIndividuel;  // "I.R." under the individual heading
  bool alterne;          // G94 and G90 rows, other editions
  const char* titre;
};
// Tests below refer to these entries by position, so their order must not change: 0 to 3 are the
// "_V2" classes, 4 to 7 the others of the same codes in another order of none.
const ClasseComparaison kClassesComparaison[] = {
    {"Timp_Sel_V2", "IMPSELARL", 13, "IW_SIMSEL7G", "BNC/BIC", "SELARL/SARL", true, false,
     "Transformation en société (vente);Comparaison de la fiscalité;DIVUVA"},
    {"Timp_Sel2_V2", "IMPSELARL2", 11, "IW_SIMSEL7F", "BNC/BIC", "SELARL/SARL", false, false,
     "Transformation en société (apport);Comparaison de la fiscalité;DIVUVA"},
    {"Timp_Bic_V2", "IMPBIC", 11, "IW_SIMSEL7F", "BIC", "SARL", false, true,
     "Transformation BIC / SARL;Comparaison de la fiscalité;DIVUVA"},
    {"Timp_BicV_V2", "IMPBICV", 13, "IW_SIMSEL7G", "BIC", "SARL", true, true,
     "Transformation BIC / SARL (vente);Comparaison de la fiscalité;DIVUVA"},
    {"Timp_Sel", "IMPSELARL", 13, "IW_SIMSEL7G", "BNC/BIC", "SELARL/SARL", true, true,
     "Transformation en société (vente);Comparaison de la fiscalité;DIVUVA"},
    {"Timp_Sel2", "IMPSELARL2", 11, "IW_SIMSEL7F", "BNC/BIC", "SELARL/SARL", false, true,
     "Transformation en société (apport);Comparaison de la fiscalité;DIVUVA"},
    {"Timp_Bic", "IMPBIC", 11, "IW_SIMSEL7F", "BIC", "SARL", false, true,
     "Transformation BIC / SARL;Comparaison de la fiscalité;DIVUVA"},
    {"Timp_BicV", "IMPBICV", 13, "IW_SIMSEL7G", "BIC", "SARL", true, true,
     "Transformation BIC / SARL (vente);Comparaison de la fiscalité;DIVUVA"},
};

// Year rows: year, individual tax, manager's tax, corporate tax, company
// total, gap; the first without a number, as the producer writes it.
std::string Annees(const char* code, const std::vector<std::string>& textes) {
  // The index becomes the row number, so the first row has number 0. The same texts can be loaded
  // under either yearly code, which the test on foreign rows makes use of.
  std::string r;
  for (size_t i = 0; i < textes.size(); ++i)
    r += testing::LigneJob(static_cast<int>(i), textes[i], code);
  return r;
}

// Reads the comparison table back from the trace, once as values and once as styles, so that a
// change of look and a change of sums fail in different tests.
class TaxComparison : public testing::LegalFormHarness {
 protected:
  void TearDown() override {
    // Several tests set the edition and leave it so; it is cleared here before the next one.
    CodeEdition = "";
    testing::LegalFormHarness::TearDown();
  }
  // Loads the yearly rows under the class's own code, so one set of figures serves all the
  // classes.
  void Comparaison(const ClasseComparaison& c, const std::vector<std::string>& textes) {
    Etude(c.classe, c.code, c.champ, Annees(c.ligne, textes));
  }
  // The year rows and the totals row, their cells trimmed, each followed by
  // "|".
  std::vector<std::string> Tableau() const {
    std::vector<std::string> r;
    for (const auto& l : trace.rangees) {
      // Nine cells, in a row whose style starts with (L) for a year or FMG for the totals. The
      // headings have seven cells and are left out.
      if (l.cellules.size() != 9 ||
          (l.descripteur.rfind("(L)", 0) != 0 && l.descripteur.rfind("FMG", 0) != 0))
        continue;
      std::string t;
      // Trims the padding around an amount but keeps the space between thousands, so "  -1 000" is
      // compared as "-1 000".
      for (const std::string& c : l.cellules) t += SupprimeBlancs(c, 3) + "|";
      r.push_back(t);
    }
    return r;
  }
  // The year rows' descriptors.
  std::vector<std::string> StylesAnnees() const {
    // The totals row starts with FMG and does not match, so the list has one entry for each year.
    std::vector<std::string> r;
    for (const auto& l : trace.rangees)
      if (l.descripteur.rfind("(L)", 0) == 0) r.push_back(l.descripteur);
    return r;
  }
};

// The totals row fills three cells: the individual tax, the company total and the gap between
// those two sums, not the sum of the yearly gaps. For two years: 1 000 + 1 500 = 2 500, 1 800 + 2
// 100 = 3 900, gap 1 400.
TEST_F(TaxComparison, TotalsOfEachClassAreTheChaptersOwnSums) {
  struct Cas {
    const char* quoi;
    std::vector<std::string> annees;
    std::vector<std::string> attendu;
  } cas[] = {
      {"two years",
       {"2025,1000,1000,800,1800,800", "2026,1500,1400,700,2100,600"},
       {"2025||1 000||1 000|800|1 800||800|", "2026||1 500||1 400|700|2 100||600|",
        "||2 500||||3 900||1 400|"}},
      // The company pays 300 less; the producer's rounded gaps add up to
      // 5 101 but the totals' gap is that of the two totals.
      {"a negative year and rounded gaps",
       {"2025,1000,500,200,700,-300", "2026,10737,7212,5019,12231,1493",
        "2027,10123,7150,6882,14032,3908"},
       {"2025||1 000||500|200|700||-300|", "2026||10 737||7 212|5 019|12 231||1 493|",
        "2027||10 123||7 150|6 882|14 032||3 908|", "||21 860||||26 963||5 103|"}},
      // Not a whole number: printed "0" and counted 0; a nil tax prints "0".
      {"not numbers",
       {"2025,abc,300,,300,300", "2026,1.5,100,100,200,1 500"},
       {"2025||0||300|0|300||300|", "2026||0||100|100|200||1 500|", "||0||||500||500|"}},
      // The company route costs less over the study: the total gap is negative.
      {"negative total",
       {"2025,2000,900,100,1000,-1000", "2026,2400,900,100,1000,-1400"},
       {"2025||2 000||900|100|1 000||-1 000|", "2026||2 400||900|100|1 000||-1 400|",
        "||4 400||||2 000||-2 400|"}},
  };
  // The rows' code and the styles vary with the class, but the sums may not. In "not numbers" the
  // yearly gaps, 300 and 1 500, print as they came, while the total gap is 500 - 0 = 500.
  for (const ClasseComparaison& k : kClassesComparaison)
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::string(k.classe) + " " + c.quoi);
      Comparaison(k, c.annees);
      EXPECT_EQ(Tableau(), c.attendu);
    }
}

// Reads the raw cells, since Tableau trims away the very padding tested here. The expected gaps
// are eight characters wide, with the minus sign next to the first digit.
TEST_F(TaxComparison, SignsStandAgainstTheDigitsAtTheColumnsWidth) {
  Comparaison(kClassesComparaison[0],
              {"2025,2000,900,100,1000,-1000", "2026,2400,900,100,1000,-1400"});
  // As wide as the formatter pads them, the sign against the digits.
  std::vector<std::string> ecarts;
  for (const auto& l : trace.rangees)
    if (l.cellules.size() == 9 && !l.cellules[8].empty()) ecarts.push_back(l.cellules[8]);
  // The total gap is 2 000 - 4 400 = -2 400. The parentheses around the vector keep the commas of
  // its braces from being read as further arguments of the macro.
  EXPECT_EQ(ecarts, (std::vector<std::string>{"  -1 000", "  -1 400", "  -2 400"}));
}

TEST_F(TaxComparison, HeadingsAndRowStylesOfEachClassAndEdition) {
  // Nine cell styles. The spaces after some of the commas are part of the descriptor, which is
  // compared as a whole, so they must not be tidied up.
  const std::string b0 =
      "(L)(B0)(R9), (L)(B0)(R9),(L)(B0)(R9), (L)(B0)(R9),(L)(B0)(R9), (L)(B0)(R9),(L)(B0)(R9), "
      "(L)(B0)(R9),(L)(B0)(R9)";
  // The same nine cells in the plain bold style, joined without any space, unlike the string
  // above.
  std::string b;
  for (int i = 0; i < 9; ++i) b += i ? ",(L)(B)(R9)" : "(L)(B)(R9)";
  const std::string g94 =
      "(L)(G94)(T8)()(RTF_NOIR),(T)(G100)(A7),(L)(G94)(T8)()(RTF_NOIR),(T)(G100)(A7),"
      "(L)(G94)(T8)()(RTF_NOIR),(L)(G94)(T8)()(RTF_NOIR),(L)(G94)(T8)()(RTF_NOIR),(T)(G100)(A7),"
      "(L)(G94)(T8)()(RTF_NOIR)";
  std::string g90 = g94;
  // Swaps each G94 for G90 to get the even rows' style. The loop ends because the replacement
  // never brings the searched text back; the G100 spacers are left alone.
  for (size_t p; (p = g90.find("G94")) != std::string::npos;) g90.replace(p, 3, "G90");
  // Each case pairs a class with an edition. Where both row styles are the same string the rows do
  // not alternate.
  struct Cas {
    int classe;
    const char* edition;
    std::string impaire;  // the year rows' cells before their widths
    std::string paire;
    bool bandes;
  } cas[] = {
      {0, "", b0, b0, true},    {1, "", b, b, true},          {2, "", g94, g90, true},
      {3, "", g94, g90, true},  {4, "", g94, g90, false},     {4, "TALMO", b0, b0, true},
      {5, "", g94, g90, false}, {5, "TALMO", b, b, true},     {6, "TALMO", g94, g90, true},
      {7, "", g94, g90, false}, {7, "TALMO", g94, g90, true},
  };
  for (const Cas& c : cas) {
    const ClasseComparaison& k = kClassesComparaison[c.classe];
    SCOPED_TRACE(std::string(k.classe) + " " + c.edition);
    CodeEdition = c.edition;
    // Three years, so that the third row shows the style going back to that of the first.
    Comparaison(k, {"2025,1,1,1,2,1", "2026,1,1,1,2,1", "2027,1,1,1,2,1"});
    EXPECT_EQ(Element("Titre"), k.titre);
    const std::vector<std::string> styles = StylesAnnees();
    ASSERT_EQ(styles.size(), 3u);
    // Everything from the first slash on, the widths and alignments. It is taken from the first
    // year row, and the others must then have the same.
    const std::string w = styles[0].substr(styles[0].find('/'));
    EXPECT_EQ(styles, (std::vector<std::string>{c.impaire + w, c.paire + w, c.impaire + w}));
    // The checks on the headings sit inside conditions and would pass unseen if no row matched;
    // these flags prove that both heading rows were met.
    bool annees = false;
    bool colonnes = false;
    for (const auto& l : trace.rangees) {
      if (l.cellules.size() == 7 && l.cellules[0] == "Année") {
        annees = true;
        EXPECT_EQ(l.cellules, (std::vector<std::string>{"Année", "", k.individuel, "", k.societe,
                                                        "", "Ecart"}));
      }
      if (l.cellules.size() == 7 && l.cellules[6] == "Cumul") {
        colonnes = true;
        // The contribution studies leave this cell empty but keep its column, so the row still has
        // seven cells.
        EXPECT_EQ(l.cellules[2], k.impotIndividuel ? "I.R." : "");
        // The lower heading must share its widths and alignments with the year rows, or the
        // columns would not line up.
        EXPECT_EQ(l.descripteur.substr(l.descripteur.find('/')), w);
      }
    }
    EXPECT_TRUE(annees && colonnes);
    const std::vector<std::string> d = Descripteurs();
    // An exact count: one band of each kind where the edition has them, none otherwise.
    EXPECT_EQ(std::count(d.begin(), d.end(), "TBGC"), c.bandes ? 1 : 0);
    EXPECT_EQ(std::count(d.begin(), d.end(), "EFHC"), c.bandes ? 1 : 0);
  }
}

TEST_F(TaxComparison, HeadingsTextAndOutlineEntries) {
  for (const ClasseComparaison& k : kClassesComparaison) {
    SCOPED_TRACE(k.classe);
    Comparaison(k, {"2025,1,1,1,2,1"});
    // Goes through std::string because comparing two char pointers would compare addresses, not
    // text.
    const bool bic = std::string(k.individuel) == "BIC";
    EXPECT_TRUE(
        Contient(bic ? "Comparaison de la fiscalité BIC / SARL" : "Comparaison de la fiscalité"));
    // The entry's number is one less than the chapter flag: 13 gives ";12" and 11 gives ";10".
    const std::string signet =
        std::string("Comparaison de la fiscalité;") + k.code + (k.champ == 13 ? ";12" : ";10");
    EXPECT_NE(std::find(signets.begin(), signets.end(), signet), signets.end()) << signet;
  }
}

// With only the other study's rows in the job, the title still prints, but neither a year row, a
// totals row nor the column headings.
TEST_F(TaxComparison, OnlyTheStudysOwnCodeIsRead) {
  for (const ClasseComparaison& k : kClassesComparaison) {
    SCOPED_TRACE(k.classe);
    // A sale job holds the contract's totals under the contribution's code.
    const char* autre = std::string(k.ligne) == "IW_SIMSEL7G" ? "IW_SIMSEL7F" : "IW_SIMSEL7G";
    Etude(k.classe, k.code, k.champ, Annees(autre, {"100 000,12 911,11 520,,"}));
    EXPECT_EQ(Element("Titre"), k.titre);
    EXPECT_TRUE(Tableau().empty());
    EXPECT_FALSE(Contient("Année"));
  }
}

// The contribution studies turn the page below 150 mm before they seek
// their rows, so a study without them may print its title twice.
TEST_F(TaxComparison, ContributionStudiesTurnAPageStartedLow) {
  // The chapters that turn the page are those of flag 11, at positions 1, 2, 5 and 6; the sale
  // studies stay on the page they started on.
  struct Cas {
    int classe;
    bool saut;
  } cas[] = {{0, false}, {1, true}, {2, true}, {3, false},
             {4, false}, {5, true}, {6, true}, {7, false}};
  for (const Cas& c : cas) {
    const ClasseComparaison& k = kClassesComparaison[c.classe];
    SCOPED_TRACE(k.classe);
    // An empty job, so a second page can only come from the page turn and not from rows that ran
    // over.
    Job("");
    auto r = Cree(k.classe, k.code);
    ASSERT_NE(r, nullptr);
    auto& rapport = dynamic_cast<LayoutReport&>(*r);
    // The wrapper feeds lines down to 180, well past the limit of 150, and then calls the real
    // chapter. It holds the report and the class entry by reference; both outlive the Imprime call
    // below.
    EtudeDe(*r).Remplace(ImprimeComparaisonFiscaliteDeClasse, [&rapport, &k] {
      while (rapport.PositionY() < 180) rapport.NouvelleLigne();
      ImprimeComparaisonFiscaliteDeClasse(rapport, k.classe);
    });
    r->Imprime(testing::DrapeauxChapitre(k.code, k.champ));
    const std::string pages = Pages();
    EXPECT_EQ(pages.find("== page 2") != std::string::npos, c.saut);
    // The page is turned before the rows are sought, yet finding none still prints no table
    // heading.
    EXPECT_FALSE(Contient("Année"));
  }
}

// Two classes of each layout, one of them under TALMO, so that the plain, alternating and banded
// looks are all compared as whole pages.
TEST_F(TaxComparison, PagesOfEachLayout) {
  struct Cas {
    int classe;
    const char* edition;
    const char* golden;
  } cas[] = {
      {0, "", "current/legal_form/golden/tax_comparison_impselarl"},
      {2, "", "current/legal_form/golden/tax_comparison_impbic"},
      {5, "TALMO", "older/legal_form/golden/tax_comparison_impselarl2_talmo"},
      {7, "", "older/legal_form/golden/tax_comparison_impbicv"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.golden);
    CodeEdition = c.edition;
    // Four years whose rounded gaps add up to 7 681, while the totals give 50 821 - 43 138 = 7
    // 683, the figure the closing row is to show. The last year's gap is negative: 10 250 - 12 000
    // = -1 750.
    Comparaison(kClassesComparaison[c.classe],
                {"2025,10737,7212,5019,12231,1493", "2026,10123,7150,6882,14032,3908",
                 "2027,10278,7150,7158,14308,4030", "2028,12000,7150,3100,10250,-1750"});
    testing::CompareAvecGolden(std::string("tests/reports/") + c.golden + ".pages.txt", Pages());
  }
}

}  // namespace
}  // namespace velmora
