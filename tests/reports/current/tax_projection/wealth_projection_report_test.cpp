// The wealth projection report: pages chosen by the flags and their outline
// numbers, the parameters table, the evolution chapters' tables and line
// charts, the successions of one or both deaths, and the whole study of the
// sample's MARTIN household as its producer writes it.
#include "reports/current/tax_projection/wealth_projection_report.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "foundation/database/current_dossier.h"
#include "foundation/text/dates.h"
#include "reports/current/tax_projection/trace_cells.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

// Each test writes rows in the producer's shape, prints them through Lance and reads back what the
// harness recorded: outline entries, page elements, table rows and chart scripts. The row and
// script helpers select by the start of a descriptor or script line, so the assertions name a
// style and its columns, not a page position. Lance starts afresh on each call, which lets one
// test print several jobs in a loop. The two plain tests at the end call the column and legend
// functions directly, without a report.
class WealthProjectionReport : public testing::ReportHarness {
 protected:
  // The simulation date is shared by the whole program and WholeMartinProjection changes it.
  // Resetting it here keeps that date from reaching the tests that run afterwards in the same
  // process.
  void TearDown() override {
    ReinitialiseDateSimulation();
    testing::ReportHarness::TearDown();
  }
  // Order matters: the harness is cleared, then the household is loaded, then the job's rows, and
  // the report prints last because it reads both. The ASSERT returns from Lance alone, so after a
  // failed load the calling test carries on with nothing printed.
  void Lance(const std::vector<std::string>& lignes, const std::string& flags) {
    Recommence();
    Charge(testing::kFoyerDupont);
    std::string erreur;
    ASSERT_TRUE(testing::ChargeLignesDump(lignes, &erreur)) << erreur;
    Imprime<Timp_Projection_V2>("IMPPROJECT", flags);
  }
  // The match is on the start of the text: "L" takes "L1/..." and "L2/..." but also "LB/...", and
  // "FB" would also take "FBG".
  std::vector<std::string> Descripteurs(const std::string& debut) const {
    return testing::DescripteursDebutant(trace, debut);
  }
  std::vector<std::vector<std::string>> Cellules(const std::string& debut) const {
    return testing::CellulesDebutant(trace, debut);
  }
  // A line "#VALEURS=#1 12500" asked for with "#VALEURS=#1 " gives "12500"; the closing blank
  // keeps series 1 apart from a series 10. A chart number past the last throws, hence the check on
  // the number of scripts before most uses.
  std::vector<std::string> Script(size_t n, const std::string& debut) const {
    return testing::ScriptDebutant(trace, n, debut);
  }
};

// A count row, then one row a year.
std::vector<std::string> Groupe(const std::string& code, int ligne, const std::string& compte,
                                const std::vector<std::string>& annees) {
  // Groupe("IW_SIMPRJPAT", 1, "3", ...) starts with "IW_SIMPRJPAT|1||3", then numbers the years
  // from 1: "IW_SIMPRJPAT|1|1|31/12/2025,...". The count is written as given and not derived from
  // the years, so a caller must keep the two in step.
  std::vector<std::string> r = {code + "|" + std::to_string(ligne) + "||" + compte};
  for (size_t i = 0; i < annees.size(); ++i)
    r.push_back(code + "|" + std::to_string(ligne) + "|" + std::to_string(i + 1) + "|" + annees[i]);
  return r;
}

TEST_F(WealthProjectionReport, FlagsChooseThePagesAndTheOutlineNumbersThem) {
  // The last number belongs to the page and is not its rank in the outline: successions keep 11
  // even when they are the sole chapter printed.
  const std::string g = "Page de garde;IMPPROJECT;1", d = "Entête de chapitre;IMPPROJECT;2";
  const std::vector<std::string> chapitres = {
      "Paramétrage ;IMPPROJECT;3",
      "Evolution patrimoniale;IMPPROJECT;4",
      "Evolution de l'exposition au risque;IMPPROJECT;5",
      "Evolution des liquidités;IMPPROJECT;6",
      "Evolution des classes d'actif;IMPPROJECT;7",
      "Evolution des horizons de placements;IMPPROJECT;8",
      "Evolution du budget;IMPPROJECT;9",
      "Evolution des investissements;IMPPROJECT;10",
      "Evolution des successions;IMPPROJECT;11"};
  // The list is taken by value, so it can be extended in place: the study's name goes in front,
  // the cover and divider entries stay next, and the chapters follow.
  const auto avec = [&](std::vector<std::string> debut, const std::vector<std::string>& suite) {
    debut.insert(debut.begin(), "IMP_Simulation : Project° patrimoniale");
    debut.insert(debut.end(), suite.begin(), suite.end());
    return debut;
  };
  // After the code and the "1" come the cover, the divider and the nine chapters in outline order.
  // Only a capital "N" leaves a page out: in the last case the two lower-case "n" print the cover
  // and the wealth chapter.
  const struct {
    const char* flags;
    std::vector<std::string> signets;
  } cas[] = {
      // Fields past the text are missing, not "N": every chapter prints.
      {"IMPPROJECT,1,N,N,O", avec({}, chapitres)},
      {"", avec({g, d}, chapitres)},
      {"IMPPROJECT,1,O,N,N,N,N,N,N,N,N,N,O", avec({g}, {chapitres[8]})},
      {"IMPPROJECT,1,n,N,N,n,N,N,N,N,N,N,N", avec({g}, {chapitres[1]})},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.flags);
    Lance({}, c.flags);
    EXPECT_EQ(signets, c.signets);
  }
}

TEST_F(WealthProjectionReport, TheDividerNamesTheChosenChaptersInItsOwnWords) {
  // The flags select the divider and chapters 1, 4, 7 and 9. The divider's wording differs from
  // the outline's, for instance "Evolution du budget disponible" against "Evolution du budget", so
  // the two lists cannot share their texts.
  Lance({}, "IMPPROJECT,1,N,O,O,N,N,O,N,N,O,N,O");
  std::string divider;
  for (const std::string& e : trace.elements)
    if (e.rfind("INTERCALAIRE|", 0) == 0) divider = e;
  EXPECT_NE(divider.find("|DIVUVA;Projection patrimoniale;"), std::string::npos) << divider;
  EXPECT_NE(divider.find(";Paramétrage;Evolution des liquidités;Evolution du budget "
                         "disponible;Evolution des Successions;"),
            std::string::npos)
      << divider;
  // The cover is the asset report's, under the same title.
  Lance({}, "IMPPROJECT,1,O,N,N,N,N,N,N,N,N,N,N");
  ASSERT_FALSE(trace.elements.empty());
  // Finding the text at position 0 is a test of how the element starts; being the front element
  // also shows that the cover is traced before anything else.
  EXPECT_EQ(trace.elements.front().rfind("GARDE|PROJECTION PATRIMONIALE;", 0), 0u);
}

TEST_F(WealthProjectionReport, ParametersAreLabelColonValueRows) {
  // The decimal point is printed as a comma, "2.00" giving "2,00", while "20" gains no decimals.
  Lance({"IW_SIMPRJPAR|1|1|Taux d'inflation,2.00", "IW_SIMPRJPAR|1|2|Durée de la simulation,20",
         "IW_SIMPRJPAR|1|3|Date de début ,31/12/2025", "IW_SIMPRJPAR|1|4|Sans valeur"},
        "IMPPROJECT,1,N,N,O,N,N,N,N,N,N,N,N");
  EXPECT_EQ(Descripteurs("TB"), std::vector<std::string>{"TB/50,5,80/g,c,g"});
  EXPECT_EQ(Cellules("LB/50,5,80/g,c,g"),
            (std::vector<std::vector<std::string>>{{"Taux d'inflation", ":", "2,00"},
                                                   {"Durée de la simulation", ":", "20"},
                                                   // Cells print as they stand.
                                                   {"Date de début ", ":", "31/12/2025"},
                                                   // A row without "," has no value.
                                                   {"Sans valeur", ":", ""}}));
  EXPECT_EQ(Descripteurs("FB"), std::vector<std::string>{"FB"});
}

TEST_F(WealthProjectionReport, EvolutionTablesStripeFromL2AndPrintAmountsAsWritten) {
  Lance(Groupe("IW_SIMPRJPAT", 1, "3",
               {"31/12/2025,50 - 48,12 500,1 000,11 500,9 000,0",
                "31/12/2026,51 - 49,13 000,900,12 100,9 500,0", "31/12/2027,52 - 50,13 500"}),
        "IMPPROJECT,1,N,N,N,O,N,N,N,N,N,N,N");
  // The seven columns are the date, the ages and five amounts, 160 in total width. The three rows
  // differ only in their style, L2, L1, L2.
  const std::string d = "/20,15,25,25,25,25,25/c,c,d,d,d,d,d";
  EXPECT_EQ(Descripteurs("L"), (std::vector<std::string>{"L2" + d, "L1" + d, "L2" + d}));
  const auto rangs = Cellules("L");
  EXPECT_EQ(rangs[0], (std::vector<std::string>{"31/12/2025", "50 - 48", "12 500", "1 000",
                                                "11 500", "9 000", "0"}));
  // A short row prints its missing cells empty.
  EXPECT_EQ(rangs[2], (std::vector<std::string>{"31/12/2027", "52 - 50", "13 500", "", "", "", ""}));
  // Each heading is split over two rows, so a column's title is read downwards: "Assiette" above
  // "taxable IFI".
  EXPECT_EQ(Cellules("TMG/20,15"),
            (std::vector<std::vector<std::string>>{
                {"Dates", "Age(s)", "Actif", "Passif", "Actif", "Assiette", "IFI"},
                {"", "", "", "", "net", "taxable IFI", "théorique"}}));
  ASSERT_EQ(trace.scripts.size(), 1u);
  // The chart takes the amounts without their thousands blank, "12 500" becoming 12500. The short
  // 2027 row still gives series 4 an empty value; without it the series would have two values for
  // three dates and lose its match with the labels.
  EXPECT_EQ(Script(0, "#VALEURS=#1 "), (std::vector<std::string>{"12500", "13000", "13500"}));
  EXPECT_EQ(Script(0, "#VALEURS=#4 "), (std::vector<std::string>{"9000", "9500", ""}));
  // The axis is labelled by the years of the dates.
  EXPECT_EQ(Script(0, "#ETIQUETTES="), (std::vector<std::string>{"25", "26", "27"}));
  // Four series for five amount columns: the last column, the theoretical IFI, is in the table but
  // not in the chart.
  EXPECT_EQ(Script(0, "#COULEURS=#").size(), 4u);
  EXPECT_EQ(trace.scripts[0].front(), "INIT=!");
  EXPECT_EQ(trace.scripts[0].back(), "FIN=!");
}

TEST_F(WealthProjectionReport, TheAssetClassChartDrawsCellsOneToSevenOfItsOwnGroup) {
  // Each value tells its own place: cell n holds n in 2025 and 10 + n in 2026, so a shift by one
  // column shows at once. The eighth value, 888, must reach neither the chart nor the table.
  std::vector<std::string> lignes =
      Groupe("IW_SIMPRJPAT", 2, "2,9", {"31/12/2025,1,2,3,4,5,6,7,888", "31/12/2026,11,12,13,14,15,16,17,888"});
  // Another group's rows are not read.
  for (const std::string& l : Groupe("IW_SIMPRJPAT", 1, "2", {"31/12/2025,x,999"})) lignes.push_back(l);
  Lance(lignes, "IMPPROJECT,1,N,N,N,N,N,N,O,N,N,N,N");
  ASSERT_EQ(trace.scripts.size(), 1u);
  for (int n = 1; n <= 7; ++n)
    EXPECT_EQ(Script(0, "#VALEURS=#" + std::to_string(n) + " "),
              (std::vector<std::string>{std::to_string(n), std::to_string(10 + n)}))
        << n;
  EXPECT_TRUE(Script(0, "#VALEURS=#8 ").empty());
  EXPECT_EQ(Script(0, "#COULEURS=#").size(), 7u);
  for (const std::string& l : trace.scripts[0]) EXPECT_EQ(l.find("888"), std::string::npos) << l;
  // This table has no age column: the date is followed directly by the seven classes.
  EXPECT_EQ(Cellules("L2/20,20").at(0),
            (std::vector<std::string>{"31/12/2025", "1", "2", "3", "4", "5", "6", "7"}));
}

TEST_F(WealthProjectionReport, EachMemberReadsItsGroupAndDrawsItsSeries) {
  // The group is the second field of the row's key, and the budget chapters read another code than
  // the wealth ones. A wrong code or group would leave the chart without values.
  const struct {
    const char* flags;
    const char* code;
    int groupe;
    size_t series;
    const char* titre;
  } cas[] = {
      {"IMPPROJECT,1,N,N,N,N,O,N,N,N,N,N,N", "IW_SIMPRJPAT", 3, 4, "Evolution de l'exposition au risque"},
      {"IMPPROJECT,1,N,N,N,N,N,O,N,N,N,N,N", "IW_SIMPRJPAT", 4, 4, "Evolution des liquidités"},
      {"IMPPROJECT,1,N,N,N,N,N,N,N,O,N,N,N", "IW_SIMPRJPAT", 5, 3, "Evolution des horizons de placements"},
      {"IMPPROJECT,1,N,N,N,N,N,N,N,N,O,N,N", "IW_SIMPRJBUD", 1, 5, "Evolution du budget"},
      {"IMPPROJECT,1,N,N,N,N,N,N,N,N,N,O,N", "IW_SIMPRJBUD", 2, 3, "Evolution des investissements"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.titre);
    // The single year has eight amounts, more than any of these charts draws, so the number of
    // series comes from the chapter and not from the length of the row. With one year, each series
    // also has exactly one value line.
    Lance(Groupe(c.code, c.groupe, "1", {"31/12/2025,1,2,3,4,5,6,7,8"}), c.flags);
    ASSERT_EQ(trace.scripts.size(), 1u);
    EXPECT_EQ(Script(0, "#COULEURS=#").size(), c.series);
    EXPECT_EQ(Script(0, "#VALEURS=#").size(), c.series);
    EXPECT_EQ(Script(0, "#ETIQUETTES="), std::vector<std::string>{"25"});
    EXPECT_EQ(Descripteurs("L2").size(), 1u);
    EXPECT_EQ(trace.rangees.front().chapitre,
              std::string("Projection patrimoniale;") + c.titre + ";DIVUVA");
  }
  // An empty group: headings and foot, and a chart without values.
  Lance({}, "IMPPROJECT,1,N,N,N,O,N,N,N,N,N,N,N");
  // No row begins with "L", so there is no data row, yet the table is still closed and its chart
  // still opened.
  EXPECT_TRUE(Descripteurs("L").empty());
  EXPECT_FALSE(Descripteurs("FBG").empty());
  ASSERT_EQ(trace.scripts.size(), 1u);
  EXPECT_TRUE(Script(0, "#VALEURS=").empty());
}

// Rows 1 and 2 hold the heirs' first and last names after their number, and the years start at row
// 3. Successions(1, 3, 1) gives "3,H1,H2,H3", "3,MARTIN,MARTIN,MARTIN" and "20251231,1
// 000,100,200,300". The date is written year first, unlike the evolution groups.
std::vector<std::string> Successions(int scenario, int heritiers, int annees) {
  const std::string k = std::to_string(scenario);
  std::string t1 = std::to_string(heritiers), t2 = t1, an = ",1 000";
  for (int i = 1; i <= heritiers; ++i) {
    t1 += ",H" + std::to_string(i);
    t2 += ",MARTIN";
    an += "," + std::to_string(i) + "00";
  }
  std::vector<std::string> r = {"IW_SIMPRJSUC|" + k + "|1|" + t1, "IW_SIMPRJSUC|" + k + "|2|" + t2};
  for (int y = 0; y < annees; ++y)
    r.push_back("IW_SIMPRJSUC|" + k + "|" + std::to_string(3 + y) + "|" + std::to_string(2025 + y) +
                "1231" + an);
  return r;
}

TEST_F(WealthProjectionReport, SuccessionTablesAColumnAnHeir) {
  const std::string flags = "IMPPROJECT,1,N,N,N,N,N,N,N,N,N,N,O";
  // The year takes 10, the total 20 and each heir 20, so three heirs make 90 and eight make 190,
  // the full width. For nine, 160 / 9 is 17 with 7 left over: the first seven columns get 18 and
  // the last two 17.
  const struct {
    int heritiers;
    const char* largeur;
    const char* colonnes;
  } cas[] = {
      {3, "90", "/10,20,20,20,20/c,c,c,c,c"},
      {8, "190", "/10,20,20,20,20,20,20,20,20,20/c,c,c,c,c,c,c,c,c,c"},
      // Nine heirs share the 160 mm the writing area leaves.
      {9, "190", "/10,20,18,18,18,18,18,18,18,17,17/c,c,c,c,c,c,c,c,c,c,c"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.heritiers);
    Lance(Successions(1, c.heritiers, 3), flags);
    EXPECT_EQ(Descripteurs("THG"), std::vector<std::string>{std::string("THG/") + c.largeur + "/c"});
    const auto l = Descripteurs("L");
    // These tables stripe from "L1".
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0], std::string("L1") + c.colonnes);
    EXPECT_EQ(l[1], std::string("L2") + c.colonnes);
  }
  Lance(Successions(1, 3, 1), flags);
  EXPECT_EQ(Cellules("TMG/10"),
            (std::vector<std::vector<std::string>>{{"Année", "Total", "H1", "H2", "H3"},
                                                   {"", "succession", "MARTIN", "MARTIN", "MARTIN"}}));
  // Only the year of "20251231" is printed, followed by the total and one share per heir.
  EXPECT_EQ(Cellules("L1").at(0), (std::vector<std::string>{"2025", "1 000", "100", "200", "300"}));
  EXPECT_EQ(Cellules("TMG/90/c").at(0), std::vector<std::string>{"Simulation du décès du client"});
  // The title, an empty row, and the blank row under the headings.
  EXPECT_EQ(Cellules("TMG/90/c").size(), 3u);
}

TEST_F(WealthProjectionReport, TheSecondDeathPrintsWhenTheHouseholdRowSaysSo) {
  const std::string flags = "IMPPROJECT,1,N,N,N,N,N,N,N,N,N,N,O";
  // Both scenarios are in every job, so the household row alone decides whether the second one
  // prints. The partner's has one heir, which makes its table narrower than the client's.
  std::vector<std::string> deux = Successions(1, 3, 2);
  for (const std::string& l : Successions(2, 1, 2)) deux.push_back(l);
  // Row 2 is the yes or no for the second death, and no row counts as no. Row 1 gives the word for
  // the partner, put in lower case in the title; without it the title says "conjoint".
  const struct {
    std::vector<std::string> menage;
    std::vector<std::string> titres;
  } cas[] = {
      {{"IW_SIMPRJCON|2||O"}, {"Simulation du décès du client", "Simulation du décès du conjoint"}},
      {{"IW_SIMPRJCON|2||O", "IW_SIMPRJCON|1||Epouse"},
       {"Simulation du décès du client", "Simulation du décès du epouse"}},
      {{"IW_SIMPRJCON|2||N"}, {"Simulation du décès du client"}},
      {{}, {"Simulation du décès du client"}},
  };
  for (const auto& c : cas) {
    std::vector<std::string> lignes = deux;
    lignes.insert(lignes.end(), c.menage.begin(), c.menage.end());
    Lance(lignes, flags);
    std::vector<std::string> titres;
    // Column headings share the TMG style but have several cells, and the title block also has
    // empty rows; one cell starting with "Simulation" leaves only the titles.
    for (const auto& x : Cellules("TMG/"))
      if (x.size() == 1 && x[0].rfind("Simulation", 0) == 0) titres.push_back(x[0]);
    EXPECT_EQ(titres, c.titres);
  }
  // The client's scenario without its first heading row prints nothing; the
  // partner's still does.
  std::vector<std::string> sansPremier(deux.begin() + 1, deux.end());
  sansPremier.push_back("IW_SIMPRJCON|2||O");
  Lance(sansPremier, flags);
  // 50 is 10 + 20 + 20, the partner's single heir; the client's table would have shown as 90.
  EXPECT_EQ(Descripteurs("THG"), std::vector<std::string>{"THG/50/c"});
}

TEST_F(WealthProjectionReport, AHeadingWithoutANumberLeavesYearAndTotal) {
  // "x" counts as no heirs, so the names and the share after the total are dropped and the width
  // is 10 + 20 = 30.
  Lance({"IW_SIMPRJSUC|1|1|x,Lucas", "IW_SIMPRJSUC|1|2|x,MARTIN", "IW_SIMPRJSUC|1|3|20251231,500,500"},
        "IMPPROJECT,1,N,N,N,N,N,N,N,N,N,N,O");
  EXPECT_EQ(Descripteurs("THG"), std::vector<std::string>{"THG/30/c"});
  EXPECT_EQ(Cellules("L1/10,20/c,c"), (std::vector<std::vector<std::string>>{{"2025", "500"}}));
}

// Amounts of seven digits and more in the narrow columns of the projection
// tables keep every digit: the column widens when it must.
TEST(ProjectionAmounts, NoAmountIsCutInANarrowColumn) {
  // Seven digits fit in 15; an eighth needs 17 and a minus sign one more. A column that is already
  // wide enough keeps its width, as 25 does for twelve digits.
  const struct {
    std::vector<int> largeurs;
    std::vector<std::string> rang;
    std::vector<int> attendu;
  } cas[] = {
      {{10, 15}, {"2025", " 9 999 999"}, {10, 15}},
      {{10, 15}, {"2025", "12 345 678"}, {10, 17}},
      {{10, 15}, {"2025", "-12 345 678"}, {10, 18}},
      // Labels are not amounts: they wrap or are shortened with a mark.
      {{10, 15}, {"Résidence principale", "1"}, {10, 15}},
      {{10, 25}, {"2025", "123 456 789 012"}, {10, 25}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.rang[1]);
    EXPECT_EQ(LargeursSansCoupe(c.largeurs, {c.rang}), c.attendu);
  }
  // Leading blanks that pad an amount are removed, while those between the thousands stay.
  EXPECT_EQ(CelluleProjection("   1 557 000"), "1 557 000");
  EXPECT_EQ(DescripteurColonnes({10, 17}, {"c", "d"}), "/10,17/c,d");
}

TEST(ProjectionLegend, EachEntryHasTheColourItsSeriesIsDrawnIn) {
  // "$0000FF" is read as a hexadecimal colour, "4" as a palette number, and an empty text gives 0.
  // The 15 passed in is the legend's height.
  const Tlegende l = LegendeProjection({{"$0000FF", "Actif"}, {"4", "Passif"}, {"", "Vide"}}, 15);
  EXPECT_EQ(l.Hauteur(), 15);
  EXPECT_EQ(l.Largeur(), 100);
  ASSERT_EQ(l.Elements().size(), 3u);
  EXPECT_EQ(l.Elements()[0].Couleur, 0x0000FF);
  EXPECT_EQ(l.Elements()[0].Libelle, "Actif");
  // A palette number is the palette's colour, as the chart reads it.
  EXPECT_NE(l.Elements()[1].Couleur, 4);
  EXPECT_EQ(l.Elements()[2].Couleur, 0);
}

// The sample's MARTIN household as the wealth projection's producer writes
// it (its dump is kept with the producer's tests).
TEST_F(WealthProjectionReport, WholeMartinProjection) {
  std::ifstream f(std::string(VELMORA_SOURCE_DIR) +
                  "/tests/simulations/projection/golden/martin_project.txt");
  // Stops here if the dump cannot be opened; otherwise an empty job would be printed and compared
  // with the golden.
  ASSERT_TRUE(f);
  std::vector<std::string> lignes;
  for (std::string l; std::getline(f, l);) lignes.push_back(l);
  // Set before Lance because the report prints inside it; TearDown puts the date back.
  DateSimulation = "20250101";
  // Empty flags print every page, so the golden covers the cover, the divider and all nine
  // chapters.
  Lance(lignes, "");
  testing::CompareAvecGolden("tests/reports/current/tax_projection/golden/wealth_projection.pages.txt",
                             Pages());
  // The charts are compared as text in their own golden, one script after the other in drawing
  // order, so a changed value or colour shows as a changed line.
  std::string scripts;
  for (const auto& sc : trace.scripts)
    for (const std::string& l : sc) scripts += l + "\n";
  testing::CompareAvecGolden("tests/reports/current/tax_projection/golden/wealth_projection.charts.txt",
                             scripts);
  EcritPdf("wealth_projection");
}

}  // namespace
}  // namespace velmora
