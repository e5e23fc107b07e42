// The rental-investment study's tax-flow and taxation chapters: one yearly
// table each from the study's first year, the land-income study's columns
// in their own order, totals where the columns add up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/current/realestate/rental_study_fixture.h"

namespace velmora {
namespace {

using Lignes = std::vector<std::string>;
using Rangees = std::vector<std::vector<std::string>>;

class RentalStudyResults : public testing::RentalStudyHarness {};

TEST_F(RentalStudyResults, TaxationColumnsFollowTheClass) {
  struct Cas {
    bool regime;
    Lignes lignes;
    std::string largeurs;
    Rangees bandes;
    std::vector<std::string> totaux;
  };
  const Cas cas[] = {
      // Land income: the three gains are cells 10, 8 and 9 of the row.
      {false,
       {"IWVELMORIMPO|1||010000013,40000,1000,4041,3041,-2867,-900,-523,-1423,-700",
        "IWVELMORIMPO|2||010000013,41000.5,0,0,0,0,0,0,0,0"},
       "15,20,20,20,20,20,20,20,20,20/c,c,c,c,c,c,c,c,c,c",
       {{"2024", "40 000", "1 000", "4 041", "3 041", "-2 867", "-900", "-700", "-523", "-1 423"},
        {"2025", "41 001", "", "", "", "", "", "", "", ""}},
       {"", "81 001", "1 000", "4 041", "3 041", "-2 867", "-900", "-700", "-523", "-1 423"}},
      // Regime: parts with 2 decimals, marginal rates without useless decimals ("0" for
      // none), no total for parts, rates or the carried reduction.
      {true,
       {"IWVELMORIMPO|1||010000013,2.5,42000,30,0,900,4200,39000,0,1500,850,3000,200,-1200"},
       "11,9,16,9,16,14,14,16,9,16,14,14,15,16/c,d,d,d,d,d,d,d,d,d,d,d,d,d",
       {{"2024", "2,50", "42 000", "30", "", "900", "4 200", "39 000", "0", "1 500", "850",
         "3 000", "200", "-1 200"}},
       {"", "", "42 000", "", "", "900", "4 200", "39 000", "", "1 500", "850", "3 000", "",
        "-1 200"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.largeurs);
    Lance(c.regime ? "IMPVELMOR,1,N,N,N,O,N,N,N" : "IMPVELMORRF,1,N,N,N,O,N,N,N", c.lignes,
          {"IWVELMORIMPO"}, c.regime);
    EXPECT_EQ(Bandes(c.largeurs), c.bandes);
    const auto totaux = Cellules("FMG/" + c.largeurs);
    ASSERT_EQ(totaux.size(), 1u);
    EXPECT_EQ(totaux[0], c.totaux);
    EXPECT_EQ(signets.back(), "Evolution de la fiscalité;" +
                                  std::string(c.regime ? "IMPVELMOR" : "IMPVELMORRF") + ";4");
  }
}

// A study on the household's own yearly income (modes "2" and "3") with no
// income given taxes the investment's result alone: the page says so. The
// marginal-rate mode (1) has no household income to give; its first cell is
// the rental result.
TEST_F(RentalStudyResults, TaxationSaysWhenTheHouseholdsIncomeWasNotGiven) {
  struct Cas {
    const char* nom;
    bool regime;
    std::string mode;
    Lignes impot;
    bool remarque;
  };
  const Cas cas[] = {
      {"typed, empty", false, "2",
       {"IWVELMORIMPO|1||010000013,0.00,0,3040.67,3041,-2867,0,523,523,0",
        "IWVELMORIMPO|2||010000013,0.00,0,3200,3200,-2867,0,550,550,0"},
       true},
      {"typed, given", false, "2",
       {"IWVELMORIMPO|1||010000013,109080.00,0,3040.67,3041,-2867,-2867,523,-1432,912",
        "IWVELMORIMPO|2||010000013,0.00,0,3200,3200,-2867,-2867,550,-1357,960"},
       false},
      {"from the return, empty", false, "3",
       {"IWVELMORIMPO|1||010000013,0.00,0,3040.67,3041,-2867,0,523,523,0"}, true},
      {"marginal rate", false, "1",
       {"IWVELMORIMPO|1||010000013,0.00,0,3040.67,3041,-2867,-2867,523,-1432,912"}, false},
      {"regime study, empty", true, "2",
       {"IWVELMORIMPO|1||010000013,3.00,0,0.0,0,0,0,3041,0.0,2867,523,523,0,-523"}, true},
      {"regime study, given", true, "2",
       {"IWVELMORIMPO|1||010000013,3.00,109080,30.0,0,0,15473,112121,30.0,2867,523,14041,0,"
        "1432"},
       false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Lignes lignes = c.impot;
    lignes.push_back("IWVELMORPARA|4||010000013," + c.mode);
    Lance(c.regime ? "IMPVELMOR,1,N,N,N,O,N,N,N" : "IMPVELMORRF,1,N,N,N,O,N,N,N", lignes,
          {"IWVELMORIMPO"}, c.regime);
    EXPECT_EQ(Contient("Attention : les revenus du foyer n'ont pas été saisis dans l'étude."),
              c.remarque);
  }
}

TEST_F(RentalStudyResults, TaxFlowsRunFromTheFirstYearWithoutTotalsOfCarriedDeficits) {
  Lance("IMPVELMOR,1,N,N,O,N,N,N,N",
        {"IWVELMORFFON|1||010000013,0,0,0,8000,0,0,0,0",
         "IWVELMORFFON|2||010000013,0,1000,500,7500,2000,0,0,5500",
         "IWVELMORFFON|3||010000013,0,0,0,0,0,0,0,0"},
        {"IWVELMORFFON"}, true);
  const std::string w = "15,18,18,18,18,18,18,18,18/c,d,d,d,d,d,d,d,d";
  const Rangees attendu = {{"2024", "", "", "", "8 000", "", "", "", ""},
                           {"2025", "", "1 000", "500", "7 500", "2 000", "", "", "5 500"},
                           {"2026", "", "", "", "", "", "", "", ""}};
  EXPECT_EQ(Bandes(w), attendu);
  // Odd rows "L1", even rows "L2".
  std::vector<std::string> styles;
  for (const auto& r : trace.rangees)
    if (r.descripteur.ends_with("/" + w)) styles.push_back(r.descripteur.substr(0, 3));
  EXPECT_EQ(std::vector<std::string>(styles.begin(), styles.begin() + 3),
            (std::vector<std::string>{"L1/", "L2/", "L1/"}));
  const auto totaux = Cellules("FMG/" + w);
  ASSERT_EQ(totaux.size(), 1u);
  EXPECT_EQ(totaux[0], (std::vector<std::string>{"", "", "1 000", "500", "", "2 000", "", "", ""}));
  EXPECT_TRUE(PagesContiennent("Remarques : "));
}

TEST_F(RentalStudyResults, WithoutRowsAChapterIsItsTitleAlone) {
  Lance("IMPVELMORRF,1,N,N,O,O,N,N,N", {}, {"IWVELMORFFON", "IWVELMORIMPO"});
  EXPECT_EQ(signets, (std::vector<std::string>{"IMP_Simulation immobilière",
                                               "Evolution des flux fiscaux;IMPVELMORRF;3",
                                               "Evolution de la fiscalité;IMPVELMORRF;4"}));
  EXPECT_TRUE(trace.rangees.empty());
  EXPECT_FALSE(PagesContiennent("Remarques : "));
}

TEST_F(RentalStudyResults, LandIncomeTaxFlowsTakeLandscapePagesAndTheNextChapterReturnsToPortrait) {
  Lance("IMPVELMORRF,1,N,N,O,O,N,N,N");
  ASSERT_GE(canevas.Pages().size(), 3u);
  const auto& pages = canevas.Pages();
  EXPECT_TRUE(pages[0].landscape);
  // The remarks would run into the footer below the 13 years: a landscape
  // page of their own, under the chapter's title and outline entry again.
  EXPECT_TRUE(pages[1].landscape);
  EXPECT_FALSE(pages.back().landscape);
  size_t entrees = 0;
  for (const std::string& e : signets) entrees += e == "Evolution des flux fiscaux;IMPVELMORRF;3";
  EXPECT_EQ(entrees, 2u);
  // Thirteen columns, no total for the deficits carried from earlier years.
  const auto totaux = Cellules("FMG/15,20,20,20,20,20,20,20,20,20,20,20,20/c,c,c,c,c,c,c,c,c,c,c,c,c");
  ASSERT_EQ(totaux.size(), 1u);
  EXPECT_EQ(totaux[0], (std::vector<std::string>{"", "", "", "", "", "117 000", "27 300", "55 029",
                                                 "34 671", "34 671", "", "34 671", ""}));
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// The demo's cash flows add up to T = -63 280.61 (the yearly cell 8); its
// parameters give A = 35 000, C = 86 203.83 and no free payments: 184 484.44
// invested, where the euros shown add up to 184 485.
TEST_F(RentalStudyResults, CashFlowSummarySaysWhatTheInvestorPutIn) {
  struct Cas {
    const char* nom;
    Lignes lignes;
    std::vector<std::vector<std::string>> boite;  // label and amount, in order
  };
  const Cas cas[] = {
      {"demo", {},
       {{"Apports financiers", " 35 000 €"},
        {"Trésorerie immobilisée", " 63 281 €"},
        {"Capitaux restants dus sur emprunts", " 86 204 €"},
        {"", "___________________"},
        {"Montant total investi", " 184 484 €"}}},
      // The IFI saving gets its line but is not invested.
      {"wealth-tax saving", {"IWVELMORPARA|22||010000013,1200"},
       {{"Apports financiers", " 35 000 €"},
        {"Total économie d'IFI", " 1 200 €"},
        {"Trésorerie immobilisée", " 63 281 €"},
        {"Capitaux restants dus sur emprunts", " 86 204 €"},
        {"", "___________________"},
        {"Montant total investi", " 184 484 €"}}},
      // Flows that bring in more than was put in: gains, as a positive sum.
      {"gains",
       {"IWVELMORPARA|17||010000013,0", "IWVELMORPARA|19||010000013,1000",
        "IWVELMORTRES|1||010000013,9000,0,0,0,0,0,5000,417", "IWVELMORTRES|2||010000013,0",
        "IWVELMORTRES|3||010000013,0", "IWVELMORTRES|4||010000013,0", "IWVELMORTRES|5||010000013,0",
        "IWVELMORTRES|6||010000013,0", "IWVELMORTRES|7||010000013,0", "IWVELMORTRES|8||010000013,0",
        "IWVELMORTRES|9||010000013,0", "IWVELMORTRES|10||010000013,0",
        "IWVELMORTRES|11||010000013,0", "IWVELMORTRES|12||010000013,0",
        "IWVELMORTRES|13||010000013,0", "IWVELMORTRES|14||010000013,0"},
       {{"Trésorerie immobilisée", " -5 000 €"},
        {"Capitaux restants dus sur emprunts", " 1 000 €"},
        {"", "___________________"},
        {"Gains perçus", " 4 000 €"}}},
      // Nothing put in, nothing owed: no box, whatever the flows.
      {"no box", {"IWVELMORPARA|17||010000013,0", "IWVELMORPARA|19||010000013,0.4"}, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Lance("IMPVELMORRF,1,N,N,N,N,O,N,N", c.lignes);
    std::vector<std::vector<std::string>> boite;
    for (const auto& r : Cellules("LB/20,60,5,20/g,g,c,d")) boite.push_back({r[1], r[3]});
    EXPECT_EQ(boite, c.boite);
  }
}

TEST_F(RentalStudyResults, CashFlowTableAndSavingEffort) {
  Lance("IMPVELMOR,1,N,N,N,N,O,N,N", {}, {}, true);
  // The regime study: the same table, its tax column 1 mm narrower.
  const std::string w = "10,18,18,18,21,18,21,18,18/c,d,d,d,d,d,d,d,d";
  const auto totaux = Cellules("FMG/" + w);
  EXPECT_TRUE(totaux.empty());  // the regime demo writes no cash flows
  Lance("IMPVELMORRF,1,N,N,N,N,O,N,N");
  const std::string wf = "10,18,18,18,21,18,22,18,18/c,d,d,d,d,d,d,d,d";
  const auto bandes = Bandes(wf);
  ASSERT_EQ(bandes.size(), 14u);
  EXPECT_EQ(bandes[0], (std::vector<std::string>{"2024", "9 000", "-1 200", "-900", "", "-8 168",
                                                 "", "-1 268", "-141"}));
  const auto t = Cellules("FMG/" + wf);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].back(), "");  // the monthly flow has no total
  EXPECT_EQ(t[0][7], "-63 281");
  EXPECT_TRUE(PagesContiennent("Effort d'épargne mensuel moyen : -384 €"));
  EXPECT_EQ(signets.back(), "Evolution de la trésorerie ;IMPVELMORRF;5");
}

}  // namespace
}  // namespace velmora
