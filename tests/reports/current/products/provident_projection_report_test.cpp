// The provident projection: the years until retirement, the tariff notice,
// the yearly table with its total and note, and the chart with its heading,
// labels and page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "document/style/style_printing.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/text/wording.h"
#include "platform/text_encoding.h"
#include "reports/current/products/product_report_tables.h"
#include "reports/current/products/provident_projection_report.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

// `annees` yearly rows from age 44: need 300 000, cover 100 000, personal
// cover 50 000, the rest priced 900 a year.
std::string AnneesProjection(int annees) {
  // Stays empty when `annees` is zero or less, so the job then has no yearly row.
  std::string r;
  // Counting from 1 makes the first age 43 + 1 = 44. The need of 300000 less the cover of 100000
  // leaves the 200000 in the fifth column.
  for (int n = 1; n <= annees; ++n)
    r += "  TABCYCLE3 " + std::to_string(n) + " 0 | " + std::to_string(43 + n) +
         ",300000,300000,100000,200000,900,50000\n";
  return r;
}

// Runs the projection on a fresh household and offers exact-text and outline lookups on the
// result.
class ProvidentProjection : public testing::ReportHarness {
 protected:
  // Can be called several times in one test. It restarts the harness and deletes the DU clients
  // first, so that loading the household again doesn't meet the copy from the previous case.
  void Lance(const std::string& lignes) {
    Recommence();
    SupprimeParPrefixe("CLIENT", "CODCLI", "DU");
    // Field 67 extends the household's client record; the "rows" heading then switches from stored
    // records to job rows, so `lignes` must contain only indented rows.
    Charge(std::string(testing::kFoyerDupont) + "    67 = J DUPONT\n\nrows\n" + lignes);
    Imprime<Timp_ProjEvolPrev_V2>("IMPPROJP");
  }
  // Whether one text drawn is exactly this one.
  bool DessineProjection(const std::string& texte) const {
    // The leading bar and the line end anchor the match, so a longer text that merely contains
    // `texte` doesn't count. The dump is UTF-8, hence the conversion.
    return Pages().find("| " + Cp1252ToUtf8(texte) + "\n") != std::string::npos;
  }
  // Counts entries that start with the chapter title, since each one continues with the report
  // code and a number.
  size_t SignetsProjection() const {
    return static_cast<size_t>(std::count_if(signets.begin(), signets.end(), [](const std::string& s) {
      return s.rfind("Evolution du capital décès", 0) == 0;
    }));
  }
};

// Covers the standard tariff with and without spaces, a named insurer, and a job with neither row.
TEST_F(ProvidentProjection, DurationAndTheInsurersNotice) {
  struct Cas {
    const char* lignes;
    const char* duree;
    const char* notice;  // empty: none
  } cas[] = {
      {"  PREVODUREE 0 0 | 12\n  IWPREVASSUR 0 0 | QORSTANDARD\n", "12", ""},
      {"  PREVODUREE 0 0 | 12\n  IWPREVASSUR 0 0 | QOR  STANDARD\n", "12", ""},
      {"  PREVODUREE 0 0 | 7\n  IWPREVASSUR 0 0 | ACME VIE\n", "7",
       "Etude réalisée à partir des tarifs de la société ACME VIE."},
      // Nothing written: 0 years, and an unnamed insurer is still not the
      // standard tariff.
      {"", "0", "Etude réalisée à partir des tarifs de la société ."}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.lignes);
    Lance(std::string("  IWNUMCLI 0 0 | DU0000011\n") + c.lignes);
    EXPECT_TRUE(DessineProjection(std::string("Durée jusqu'à la retraite  :  ") + c.duree + " ans"))
        << Pages();
    // Compares two booleans, so an unexpected notice fails just as a missing one does.
    EXPECT_EQ(Pages().find(Cp1252ToUtf8("Etude réalisée")) != std::string::npos, *c.notice != 0);
    if (*c.notice) {
      EXPECT_TRUE(DessineProjection(c.notice));
    }
  }
  // Spaces are ignored wherever they fall, but the whole name must match: a trailing VIE makes it
  // another insurer.
  EXPECT_FALSE(AssureurPrevoyanceCite(" QOR STAN DARD "));
  EXPECT_TRUE(AssureurPrevoyanceCite("QOR STANDARD VIE"));
}

// The same three rows feed both outputs, which use different columns: the table shows the premium
// of 900 and the chart the personal cover of 50000.
TEST_F(ProvidentProjection, YearlyTableAndChartPoints) {
  Lance("  IWNUMCLI 0 0 | DU0000011\n  PREVODUREE 0 0 | 3\n" + AnneesProjection(3));
  // Keeping the style beside the first cell checks the year order and the L1/L2 alternation
  // together.
  std::vector<std::string> annees;
  for (const auto& r : trace.rangees)
    if (r.descripteur.rfind("L1/", 0) == 0 || r.descripteur.rfind("L2/", 0) == 0)
      annees.push_back(r.descripteur.substr(0, 2) + " " + r.cellules[0]);
  // The table starts with the work year.
  EXPECT_EQ(annees, (std::vector<std::string>{"L1 2024", "L2 2025", "L1 2026"}));
  // The year is added in front, and the row's last value, 50000, has no cell.
  EXPECT_EQ(trace.RangeesDeStyle("L1")[0].cellules,
            (std::vector<std::string>{"2024", "44", "300 000", "300 000", "100 000", "200 000",
                                      "900"}));
  // Three years at 900 make 2 700.
  EXPECT_EQ(trace.RangeesDeStyle("FMG")[0].cellules.back(), "2 700");
  // The note ends at the right edge of the centred 130 mm table.
  EXPECT_NE(std::find(trace.elements.begin(), trace.elements.end(), "MONTANT|130;"),
            trace.elements.end());
  // A 130 mm table centred on 190 leaves 30 on each side, so its right edge is at 30 + 130 = 160.
  EXPECT_EQ(PositionNoteMontants(130, 190), 160);

  // Fatal, because the next line indexes the first script.
  ASSERT_EQ(trace.scripts.size(), 1u);
  const std::vector<std::string>& g = trace.scripts[0];
  std::vector<std::string> points;
  // Keeps only values and labels, in script order: each year gives its three series and then its
  // label.
  for (const std::string& l : g)
    if (l.rfind("#VALEURS=", 0) == 0 || l.rfind("#ETIQUETTES=", 0) == 0) points.push_back(l);
  // The chart's axis reads the table's years.
  EXPECT_EQ(points, (std::vector<std::string>{
                        "#VALEURS=#1 300000", "#VALEURS=#2 100000", "#VALEURS=#3 50000",
                        "#ETIQUETTES=2024", "#VALEURS=#1 300000", "#VALEURS=#2 100000",
                        "#VALEURS=#3 50000", "#ETIQUETTES=2025", "#VALEURS=#1 300000",
                        "#VALEURS=#2 100000", "#VALEURS=#3 50000", "#ETIQUETTES=2026"}));
  // The closing lines are compared as a block, so their order counts and FIN=! must be last.
  EXPECT_EQ(std::vector<std::string>(g.end() - 7, g.end()),
            (std::vector<std::string>{"#SYMBOLE=#1 3", "#SYMBOLE=#2 7", "#SYMBOLE=#3 9",
                                      "#LARGEURLIGNE=#1 6", "#LARGEURLIGNE=#2 6",
                                      "#LARGEURLIGNE=#3 6", "FIN=!"}));
  // The client's "J DUPONT" appears in the heading without its space.
  EXPECT_TRUE(DessineProjection("Capitaux décès de JDUPONT"));
  EcritPdf("provident_projection");
}

// Three rows leave room for the chart below the table; twenty push it to another page, which adds
// a second outline entry.
TEST_F(ProvidentProjection, TheChartTakesANewPageOnlyWhenTheTableEndsLow) {
  struct Cas {
    int annees;
    size_t entrees;  // outline entries of the chapter
  } cas[] = {{3, 1u}, {20, 2u}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.annees);
    Lance("  IWNUMCLI 0 0 | DU0000011\n" + AnneesProjection(c.annees));
    EXPECT_EQ(SignetsProjection(), c.entrees);
    // Pages exceed chapter entries by one: 2 for three years and 3 for twenty.
    EXPECT_EQ(canevas.Pages().size(), c.entrees + 1);
  }
  // Read after the loop, so this is the last outline entry of the twenty-year job.
  EXPECT_EQ(signets.back(), "Evolution du capital décès;IMPPROJP;2");
}

// The job omits the IWNUMCLI row although the client is loaded, so the heading ends after "de ".
// The current dossier is still DU0000011, which shows that the name isn't taken from there.
TEST_F(ProvidentProjection, WithoutItsPersonTheChartNamesNobody) {
  Lance(AnneesProjection(2));
  EXPECT_TRUE(DessineProjection("Capitaux décès de "));
  EXPECT_FALSE(DessineProjection("Capitaux décès de JDUPONT"));
  EXPECT_EQ(CodeDossierCourant, "DU0000011");
}

}  // namespace
}  // namespace velmora
