// The two loan reports on small jobs of loan rows: the position's titles,
// holders and totals, and the schedule's parameter box and columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/database/current_dossier.h"
#include "foundation/text/wording.h"
#include "reports/current/realestate/loan_position_report.h"
#include "reports/current/realestate/loan_schedule_report.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

// Household DU<numero>: Jean and Marie under a regime.
std::string Foyer(const char* regime, const char* statut = "M",
                  const std::string& numero = "000001") {
  // Both records share the household number and differ in field 3, 1 for Jean and 2 for Marie. The
  // status and the regime go into both, so a case changes them for the couple at once.
  std::string r = "records CLIENT\n";
  for (const char* personne : {"1", "2"}) {
    const bool un = personne[0] == '1';
    r += std::string("  record\n    1 = DU\n    2 = ") + numero + "\n    3 = " + personne +
         "\n    4 = DUPONT\n    6 = " + (un ? "Jean" : "Marie") + "\n    13 = " + statut +
         "\n    23 = " + regime + "\n    67 = " + (un ? "Jean DUPONT" : "Marie DUPONT") + "\n";
  }
  return r;
}

// Puts the currency and the current dossier in place before each test. The readers below work on
// the trace of the last print, so they are called after `Imprime`, and after a new `Recommence`
// they no longer speak of the earlier case.
class LoanReports : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    FixeDevise("euros");
    // "DU", the six-digit household number, then a person digit: this is person 1 of the household
    // `Foyer` builds by default. A test that loads another number has to change the code too.
    CodeDossierCourant = "DU0000011";
  }
  void TearDown() override {
    ReinitialiseDeviseCourante();
    testing::ReportHarness::TearDown();
  }
  // The cells of the rows of one style, in the order drawn. They are copies, so a caller may keep
  // them or take `.at(0)` of the result directly.
  std::vector<std::vector<std::string>> Cellules(const std::string& style) const {
    std::vector<std::vector<std::string>> r;
    for (const auto& x : trace.RangeesDeStyle(style)) r.push_back(x.cellules);
    return r;
  }
  // The first title traced, without its six-character "Titre|" prefix. With no title the result is
  // empty, and the comparison fails on a readable difference.
  std::string Titre() const {
    for (const std::string& e : trace.elements)
      if (e.rfind("Titre|", 0) == 0) return e.substr(6);
    return {};
  }
};

// The head of a rows block left open at its end: the cases append their loan rows straight after
// it, each indented by two spaces and closed by a newline. The date here is the one the expected
// titles repeat.
const char kPosition[] = "rows\n  IWTYPIMP 0 0 | IMPEMPR,1,N,O\n"
                         "  IWPARAMEMPR 2 0 | DU000001,01-01-2025\n";

TEST_F(LoanReports, PositionTitleNamesTheKindsOfLoans) {
  struct Cas {
    const char* lignes;
    const char* titre;
    size_t tables;
  };
  // The row code alone makes the kind: IWEVOLEMPRU gives the personal table, IWEVOLEMPRP the
  // professional one, both give two tables under a joined title. With no loan row the title still
  // prints, without a kind and without a table.
  const Cas cas[] = {
      {"  IWEVOLEMPRU 1 0 | DU0000011,Prêt maison ,01-2035,0,917,110000\n",
       "Situation des emprunts au 01-01-2025 ; Emprunts personnels  ;DIVUVA", 1},
      {"  IWEVOLEMPRP 1 0 | DU0000011,Prêt cabinet ,01-2030,500,1500,20000\n",
       "Situation des emprunts au 01-01-2025 ; Emprunts professionnels  ;DIVUVA", 1},
      {"  IWEVOLEMPRU 1 0 | DU0000011,Prêt maison ,01-2035,0,917,110000\n"
       "  IWEVOLEMPRP 1 0 | DU0000011,Prêt cabinet ,01-2030,500,1500,20000\n",
       "Situation des emprunts au 01-01-2025 ; Emprunts personnels  et professionnels ;DIVUVA",
       2},
      {"", "Situation des emprunts au 01-01-2025 ; Emprunts  ;DIVUVA", 0},
  };
  Charge(Foyer("30001"));
  for (const Cas& c : cas) {
    Recommence();
    Charge(std::string(kPosition) + c.lignes);
    Imprime<Timp_emp_V2>("IMPEMPR");
    EXPECT_EQ(Titre(), c.titre);
    // Each table closes with one total row, so counting the "FMG" rows counts the tables.
    EXPECT_EQ(Cellules("FMG").size(), c.tables) << c.titre;
  }
}

TEST_F(LoanReports, PositionHoldersAmountsAndTotals) {
  struct Cas {
    const char* numero;  // one household a case
    const char* regime;
    const char* statut;
    const char* commun;
  };
  // Loans held by both are "Commun" only when regime 30001 meets status M; changing either one, as
  // the first two cases do, gives "Indivision".
  const Cas cas[] = {{"000002", "30005", "M", "Indivision"},
                     {"000003", "30001", "P", "Indivision"},
                     {"000004", "30001", "M", "Commun"}};
  for (const Cas& c : cas) {
    Recommence();
    const std::string d = std::string("DU") + c.numero;
    CodeDossierCourant = d + "1";
    // The digit after the household number names the holder: 1 Jean, 2 Marie, 3 the two together.
    // Loan D takes 7, which names nobody, and amounts of 0 to show the blanks.
    Charge(Foyer(c.regime, c.statut, c.numero) + kPosition +
           "  IWEVOLEMPRU 1 0 | " + d + "1,Prêt A ,01-2035,0,917,110000\n"
           "  IWEVOLEMPRU 2 0 | " + d + "2,Prêt B ,02-2030,1200,6000,45000\n"
           "  IWEVOLEMPRU 3 0 | " + d + "3,Prêt C ,03-2040,300,1000,70000\n"
           "  IWEVOLEMPRU 4 0 | " + d + "7,Prêt D ,03-2040,0,0,0\n");
    Imprime<Timp_emp_V2>("IMPEMPR");
    std::vector<std::vector<std::string>> rangs;
    // Bands alternate between L1 and L2. Reading one style at a time would separate neighbours, so
    // both are gathered here in drawing order and `rangs[i]` is loan i + 1.
    for (const auto& r : trace.rangees)
      if (r.descripteur.rfind("L1/", 0) == 0 || r.descripteur.rfind("L2/", 0) == 0)
        rangs.push_back(r.cellules);
    ASSERT_EQ(rangs.size(), 4u) << c.regime;
    EXPECT_EQ(rangs[0], (std::vector<std::string>{"Prêt A", "01-2035", "Jean", "", "917",
                                                  "110 000"}));
    EXPECT_EQ(rangs[1][2], "Marie");
    EXPECT_EQ(rangs[2][2], c.commun) << c.regime << c.statut;
    EXPECT_EQ(rangs[3][2], "");  // a holder digit outside 1-3
    EXPECT_EQ(rangs[3][5], "");
    // Blank cells count as 0: 1 200 + 300 = 1 500, 917 + 6 000 + 1 000 = 7 917, and 110 000 + 45
    // 000 + 70 000 = 225 000.
    EXPECT_EQ(Cellules("FMG").at(0),
              (std::vector<std::string>{"TOTAL", "", "", "1 500", "7 917", "225 000"}));
  }
}

// MARTIN's two loans on 1 January 2025: 220 000 / 240 = 916.67 repaid on
// the zero-rate loan, 70 000 x 2 % / 12 = 116.67 of interest on the in-fine
// one. The total adds the amounts, 1 033.33, not the euros shown (917 +
// 117); an amount of 0 to the cent is left blank.
TEST_F(LoanReports, PositionTotalsAddTheAmountsNotTheRoundedCells) {
  Charge(Foyer("30001") + kPosition +
         "  IWEVOLEMPRU 1 0 | DU0000013,Prêt A ,01-2035,0.0000,916.6667,110000.0000\n"
         "  IWEVOLEMPRU 2 0 | DU0000013,Prêt B ,01-2035,116.6667,116.6667,70000.0000\n");
  Imprime<Timp_emp_V2>("IMPEMPR");
  std::vector<std::vector<std::string>> rangs;
  for (const auto& r : trace.rangees)
    if (r.descripteur.rfind("L1/", 0) == 0 || r.descripteur.rfind("L2/", 0) == 0)
      rangs.push_back(r.cellules);
  ASSERT_EQ(rangs.size(), 2u);
  EXPECT_EQ(rangs[0][3], "");
  EXPECT_EQ(rangs[0][4], "917");
  EXPECT_EQ(rangs[1][3], "117");
  EXPECT_EQ(Cellules("FMG").at(0),
            (std::vector<std::string>{"TOTAL", "", "", "117", "1 033", "180 000"}));
}

TEST_F(LoanReports, PositionTableBreaksAt240mmWithItsHeadings) {
  std::string lignes = std::string(kPosition);
  // Sixty loans are more than one page holds. Each takes its own row number.
  for (int i = 1; i <= 60; ++i)
    lignes += "  IWEVOLEMPRU " + std::to_string(i) + " 0 | DU0000011,Prêt " + std::to_string(i) +
              " ,01-2035,10,100,1000\n";
  Charge(Foyer("30001") + lignes);
  Imprime<Timp_emp_V2>("IMPEMPR");
  const std::string pages = Pages();
  EXPECT_NE(pages.find("== page 2"), std::string::npos);
  // The table layer repeats the heading rows on the next page.
  size_t designations = 0;
  // The fragment searched is plain ASCII, so the count does not depend on how an accented letter
  // before it is encoded.
  for (size_t p = pages.find("signation"); p != std::string::npos;
       p = pages.find("signation", p + 1))
    ++designations;
  EXPECT_GE(designations, 2u);
}

// The schedule's parameter row and two periods of an amortising monthly
// loan: December closes the year's interest.
std::string Echeancier(const char* genre, const char* periodicite, const char* debut,
                       const std::string& deblocages = "") {
  // The cells are split by commas, so no value may hold one. The releases come last, as
  // "date,percentage," pairs that bring their own commas.
  std::string p = std::string("DU0000011,Emprunt Emprunt résidence principale,Mensuel,150000,") +
                  debut + ",240,3.350,863,100 % DUPONT,Achat appartement," + periodicite + "," +
                  genre + ",0,0," + deblocages;
  // The figures follow on: 150 000 - 445 = 149 555, less 446 = 149 109, and the interest to date
  // is 406, then 406 + 405 = 811. The "O*" before December's 811 is what prints as "--> ".
  return "rows\n  IWTYPIMP 0 0 | IMPEMPR1,1,N,O\n  IWPARAMEMPR1 0 0 | " + p +
         "\n  IWEVOLEMPRU1 1 0 | 11-2024,406,445,12.50,851,406,149555,"
         "\n  IWEVOLEMPRU1 2 0 | 12-2024,405,446,12.50,851,O*811,149109,\n";
}

TEST_F(LoanReports, ScheduleColumnsFollowTheLoanKind) {
  Charge(testing::kFoyerDupont);
  struct Cas {
    const char* genre;
    size_t colonnes;
    std::vector<std::string> decembre;
    std::vector<std::string> total;
  };
  // The totals add the two periods: 406 + 405 = 811, 445 + 446 = 891, 2 x 851 = 1 702. Insurance
  // is 2 x 12.50 = 25 even in the five-column table, where each row shows 13 and the cells would
  // add up to 26.
  const Cas cas[] = {
      {"A", 7, {"12-2024", "405", "446", "12,50", "851", "--> 811", "149 109"},
       {"TOTAL", "811", "891", "25", "1 702", "", ""}},
      // In fine: the capital is repaid at term, so the same seven columns.
      {"I", 7, {"12-2024", "405", "446", "12,50", "851", "--> 811", "149 109"},
       {"TOTAL", "811", "891", "25", "1 702", "", ""}},
      // A loan entered by hand has no kind cell (its deferral comes there):
      // five columns, interest, insurance (whole), instalment, capital due.
      {"0", 5, {"12-2024", "405", "13", "851", "149 109"}, {"TOTAL", "811", "25", "", ""}},
  };
  for (const Cas& c : cas) {
    Recommence();
    Charge(Echeancier(c.genre, "M", "20240115"));
    Imprime<Timp_AmortiEmp_V2>("IMPEMPR1");
    const auto entetes = Cellules("TMG");
    ASSERT_EQ(entetes.size(), 1u) << c.genre;
    EXPECT_EQ(entetes[0].size(), c.colonnes) << c.genre;
    EXPECT_EQ(entetes[0][1], " Mensuels") << c.genre;
    // December is the second period, hence the first L2 band.
    EXPECT_EQ(Cellules("L2").at(0), c.decembre) << c.genre;
    EXPECT_EQ(Cellules("FMG").at(0), c.total) << c.genre;
    EXPECT_EQ(Titre(), "Emprunt Emprunt résidence principale ; Achat appartement ;DIVUVA");
  }
}

// An in-fine loan of 70 000 at 2 %: 116.67 of interest a month, the capital
// repaid with the last instalment. The rows keep four decimals, so the total
// is that of the exact amounts: 3 x 116.6667 = 350, where the rounded cells
// would add 351.
TEST_F(LoanReports, InFineScheduleShowsTheCapitalRepaidAtTermAndExactTotals) {
  Charge(testing::kFoyerDupont);
  const std::string p = "DU0000011,Emprunt Emprunt immobilier locatif,Mensuel,70000,20200101,3,"
                        "2.000,117,Non assuré,Prêt appartement loué,M,I,0,0,";
  // Each row's sixth cell is the interest to date, and the last instalment holds interest and
  // capital: 116.6667 + 70 000 = 70 116.6667, shown as 70 117.
  Charge("rows\n  IWTYPIMP 0 0 | IMPEMPR1,1,N,O\n  IWPARAMEMPR1 0 0 | " + p +
         "\n  IWEVOLEMPRU1 1 0 | 02-2020,116.6667,0.0000,0.0000,116.6667,116.6667,70000.0000,"
         "\n  IWEVOLEMPRU1 2 0 | 03-2020,116.6667,0.0000,0.0000,116.6667,233.3333,70000.0000,"
         "\n  IWEVOLEMPRU1 3 0 | 04-2020,116.6667,70000.0000,0.0000,70116.6667,350.0000,0.0000,\n");
  Imprime<Timp_AmortiEmp_V2>("IMPEMPR1");
  // Three periods fall on L1, L2, L1, so the second L1 row is the last instalment. Its insurance
  // and its capital due are 0 and print blank.
  EXPECT_EQ(Cellules("L1").at(1),
            (std::vector<std::string>{"04-2020", "117", "70 000", "", "70 117", "350", ""}));
  EXPECT_EQ(Cellules("FMG").at(0),
            (std::vector<std::string>{"TOTAL", "350", "70 000", "", "70 350", "", ""}));
}

TEST_F(LoanReports, ScheduleBoxDatesAndReleases) {
  Charge(testing::kFoyerDupont);
  std::string sept;
  // Seven releases of 10 %, dated 01/01/2024 to 07/07/2024, enough to run past the labelled lines
  // of the box.
  for (int k = 1; k <= 7; ++k)
    sept += "0" + std::to_string(k) + "/0" + std::to_string(k) + "/2024,10.00 %,";
  struct Cas {
    const char* debut;
    std::string deblocages;
    const char* date;
    size_t lignesAvecDeblocage;
    size_t lignesDeblocageSeules;
  };
  // A start on 1 January prints as the year alone, one on the 15th as a full date. With seven
  // releases, the heading line and the seven make 8 lines: 1 + 5 beside labelled lines, 2 below
  // them.
  const Cas cas[] = {
      {"20240101", "", "2024", 0, 0},
      {"20240115", "", "15/01/2024", 0, 0},
      // Headings beside the amount, five beside the next lines, two alone.
      {"20240115", sept, "15/01/2024", 8, 2},
  };
  for (const Cas& c : cas) {
    Recommence();
    Charge(Echeancier("A", "M", c.debut, c.deblocages));
    Imprime<Timp_AmortiEmp_V2>("IMPEMPR1");
    const auto cadre = Cellules("LB");
    // The line is found by its label, so the check does not depend on its place in the box.
    const auto date = std::find_if(cadre.begin(), cadre.end(), [](const auto& r) {
      return !r.empty() && r[0] == "Date de souscription";
    });
    ASSERT_NE(date, cadre.end());
    EXPECT_EQ((*date)[2], c.date);
    size_t avec = 0, seules = 0;
    for (const auto& r : cadre) {
      // Only rows of six cells or more have a release side. The size is tested first because
      // `r[4]` does not exist on a shorter row.
      if (r.size() < 6 || r[4].empty()) continue;
      ++avec;
      // An empty first cell means that the parameters have run out and the release stands alone on
      // its line.
      if (r[0].empty()) ++seules;
    }
    EXPECT_EQ(avec, c.lignesAvecDeblocage) << c.debut << c.deblocages;
    EXPECT_EQ(seules, c.lignesDeblocageSeules) << c.debut << c.deblocages;
    // The box always ends with its empty closing row.
    EXPECT_EQ(Cellules("FB").size(), 1u);
  }
}

}  // namespace
}  // namespace velmora
