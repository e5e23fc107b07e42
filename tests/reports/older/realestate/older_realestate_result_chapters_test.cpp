// The result chapters of the five older real-estate studies: the tax-flows
// and taxation tables (years from the study's first year, stripes, totals,
// formats by class, the Talmo rows), the savings effort, and the pages of
// each class through its chapters from its producer's rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/settings/edition.h"
#include "foundation/text/wording.h"
#include "platform/canvas/canvas_fonts.h"
#include "reports/common/yearly_table_headings.h"
#include "reports/older/realestate/furnished_rental_np_report.h"
#include "reports/older/realestate/furnished_rental_report.h"
#include "reports/older/realestate/old_rental_investment_report.h"
#include "reports/older/realestate/older_realestate_fixture.h"
#include "reports/older/realestate/rental_investment_reports.h"

namespace velmora {
namespace {

using Lignes = std::vector<std::vector<std::string>>;

// Writes one job row: code, first number, a second number always 0, and the prefix cell DU0000011
// before the values. Rows that carry no such prefix are built elsewhere.
std::string RangeeJob(const std::string& code, int n1, const std::string& cellules) {
  return "  " + code + " " + std::to_string(n1) + " 0 | DU0000011," + cellules + "\n";
}

// The helpers are public because the taxation test calls Etude through a reference to this class
// from plain lambdas, which could not reach protected members.
class OlderResultChapters : public testing::OlderRealEstateFixture {
 public:
  // Builds the class named by the template argument directly, so the choice of a class by print
  // code is not involved here. Household and rows are loaded before the report is constructed and
  // run. With empty `lignes` not even the "rows" header is loaded, which gives a job without rows.
  template <class Rapport>
  void Etude(const std::string& code, const std::string& lignes, const std::string& flags) {
    Recommence();
    Charge(testing::kFoyerDupont);
    if (!lignes.empty()) Charge("rows\n" + lignes);
    Rapport r(code, testing::kCleRapport, "DU000001", &signets, &riche, &rtf, &canevas);
    r.Imprime(flags);
  }
  // Every body row in drawing order, its stripe and its cells.
  Lignes Corps() const {
    // Keeps the L1 and L2 rows together in drawing order, with the stripe put in front as cell 0.
    // The table's own cells therefore start at index 1, the year in most tables.
    Lignes r;
    for (const auto& x : trace.rangees)
      if (x.descripteur.rfind("L1/", 0) == 0 || x.descripteur.rfind("L2/", 0) == 0) {
        std::vector<std::string> l = {x.descripteur.substr(0, 2)};
        l.insert(l.end(), x.cellules.begin(), x.cellules.end());
        r.push_back(l);
      }
    return r;
  }
  // Returns the cells of the total rows without their style, so here index 0 is the table's first
  // column.
  Lignes Totaux() const {
    Lignes r;
    for (const auto& x : trace.rangees)
      if (x.descripteur.rfind("FMG/", 0) == 0) r.push_back(x.cellules);
    return r;
  }
  // The same with the cursor placed so that the amounts note (two lines of
  // its style) ends at `y` mm: what the chapter does next depends on where
  // it stands.
  template <class Rapport>
  void EtudeNoteA(const std::string& code, const std::string& lignes, const std::string& flags, double y) {
    Recommence();
    Charge(testing::kFoyerDupont);
    Charge("rows\n" + lignes);
    Rapport r(code, testing::kCleRapport, "DU000001", &signets, &riche, &rtf, &canevas);
    TraceRapport* t = TraceRapportCourante;
    // The hook is copied before it is replaced: the new one calls it first, so the trace still
    // records each element, and it is put back at the end.
    const auto element = t->element;
    t->element = [this, &r, y, element](const std::string& motCle, const std::string& texte) {
      element(motCle, texte);
      if (motCle != "MONTANT") return;
      // The style is applied before the line height is read, since the height depends on it.
      // Placing the cursor two lines above `y` makes the note end there: with lines of 4 mm and y
      // = 170 it starts at 162.
      Tsimpression s(&r);
      s.AppliqueStyle("TEXTE3");
      canevas.SetY(y - 2 * canevas.LineHeight());
    };
    r.Imprime(flags);
    // The replacement refers to the local report `r`, so it must not stay installed once this
    // function returns.
    t->element = element;
  }
  size_t Rangees(const std::string& style) const { return trace.RangeesDeStyle(style).size(); }
  // Collects the texts of all elements with the keyword, in order, so that a test can count
  // repeated titles or show that there are none.
  std::vector<std::string> Elements(const std::string& motCle) const {
    std::vector<std::string> r;
    for (const std::string& e : trace.elements)
      if (e.rfind(motCle + "|", 0) == 0) r.push_back(e.substr(motCle.size() + 1));
    return r;
  }
};

// Flow rows of a study started in 2025, numbered out of order on purpose.
std::string FluxLocatifs(int n) {
  // Row 6 of the parameters gives the study's start, from which the years are counted. The row
  // numbers have gaps, so a year taken from the number would come out wrong: the second row,
  // numbered 7, must be 2026. `n` may not exceed 5, the length of the list of numbers.
  std::string r = RangeeJob("IWVELMORPARA", 6, "20250301");
  const int numeros[] = {3, 7, 8, 20, 31};
  for (int k = 0; k < n; ++k)
    r += RangeeJob("IWVELMORFFON", numeros[k], "1000,-200,150,50,9000,0.4,-300,700");
  return r;
}

TEST_F(OlderResultChapters, TaxFlowsYearsStripesAndTotals) {
  // The 0.4 prints as an empty cell both in the row and in the total. The fourth and eighth
  // amounts are balances carried forward, so their total cells stay empty although the row has 50
  // and 700.
  Etude<Timp_SimAcquisImmoNv>("IMPVELMOR", FluxLocatifs(1), "IMPVELMOR,1,N,N,O");
  // A cell rounding to 0 is empty; the balances to carry have no total.
  EXPECT_EQ(Corps(), (Lignes{{"L1", "2025", "1 000", "-200", "150", "50", "9 000", "", "-300",
                              "700"}}));
  EXPECT_EQ(Totaux(), (Lignes{{"", "1 000", "-200", "150", "", "9 000", "", "-300", ""}}));

  // Five rows exercise what one cannot: alternating stripes, years that follow the order of the
  // rows, and a total in which five times 0.4 becomes visible as 2.
  Etude<Timp_SimAcquisImmoNv>("IMPVELMOR", FluxLocatifs(5), "IMPVELMOR,1,N,N,O");
  const Lignes corps = Corps();
  ASSERT_EQ(corps.size(), 5u);
  const char* attendu[][2] = {{"L1", "2025"}, {"L2", "2026"}, {"L1", "2027"}, {"L2", "2028"},
                              {"L1", "2029"}};
  for (size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(corps[k][0], attendu[k][0]);
    EXPECT_EQ(corps[k][1], attendu[k][1]);
  }
  // The totals add the amounts: five cells of 0.4, each shown empty, make 2.
  EXPECT_EQ(Totaux(), (Lignes{{"", "5 000", "-1 000", "750", "", "45 000", "2", "-1 500", ""}}));
  EXPECT_EQ(Elements("Titre"),
            (std::vector<std::string>{"SIMULATION IMMOBILIERE ; Evolution des flux fiscaux ;DIVUVA"}));
  EXPECT_EQ(signets.back(), "Evolution des flux fiscaux;IMPVELMOR;3");
  EXPECT_TRUE(ContientTexteJoint("Les déficits fonciers à imputer sont reportables pendant une durée maximale de 10 années."));
}

TEST_F(OlderResultChapters, TaxFlowsWithoutRowsPrintTheOpeningOnly) {
  // The parameters are there but no flow row is. The title is printed, while the table, the note
  // on amounts and the remarks are all left out.
  Etude<Timp_SimAcquisImmoNv>("IMPVELMOR", RangeeJob("IWVELMORPARA", 6, "20250301"),
                              "IMPVELMOR,1,N,N,O");
  EXPECT_EQ(Elements("Titre").size(), 1u);
  EXPECT_TRUE(trace.rangees.empty());
  EXPECT_TRUE(Elements("MONTANT").empty());
  EXPECT_FALSE(ContientTexteJoint("Remarques"));
}

// Table B: twelve amounts centred, the carried deficits without totals.
TEST_F(OlderResultChapters, PropertyIncomeTaxFlowsOnLandscape) {
  // The twelve amounts all differ, so two swapped columns would show. With two equal rows each
  // total is twice its column number, except for columns 2 and 10, which have none.
  std::string r = RangeeJob("IWVELMORPARA", 6, "20240401");
  for (int k = 1; k <= 2; ++k)
    r += RangeeJob("IWVELMORFFON", k, "1,2,3,4,5,6,7,8,9,10,11,12");
  Etude<Timp_SimAcquisImmoRF>("IMPVELMORRF", r, "IMPVELMORRF,1,N,N,O");
  EXPECT_EQ(Totaux(), (Lignes{{"", "2", "", "6", "8", "10", "12", "14", "16", "18", "", "22",
                               "24"}}));
  // The widths add up to 15 + 12 x 20 = 255 mm, more than a portrait A4 page holds, which is why
  // the page is expected in landscape.
  const std::string w = "15,20,20,20,20,20,20,20,20,20,20,20,20/c,c,c,c,c,c,c,c,c,c,c,c,c";
  EXPECT_EQ(Rangees("L1/" + w), 1u);
  EXPECT_TRUE(canevas.Pages().back().landscape);
  EXPECT_EQ(Elements("MONTANT"), (std::vector<std::string>{"250;"}));
  EXPECT_TRUE(ContientTexteJoint("comptabilisées jusqu'à 10 700"));
}

TEST_F(OlderResultChapters, TalmoRowsByClass) {
  // Set before the print, because the extra rows depend on the edition in force while the tables
  // are drawn.
  CodeEdition = "TALMO";
  Etude<Timp_SimAcquisImmoNv>("IMPVELMOR", FluxLocatifs(2), "IMPVELMOR,1,N,N,O");
  EXPECT_EQ(Rangees("TBGC"), 1u);
  EXPECT_EQ(Rangees("EFHC"), 1u);
  EXPECT_EQ(trace.rangees.front().descripteur,
            "(T)(K)(R9C#BLANC#)()(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1DG)(RTF_COULEUR),"
            "(T)(K)(R9C#BLANC#)()(RTF_COULEUR)/15,72,72/c,c,c");

  // The oldest study uses its own row family, IWVELMIR. It gets the additional total row EFHC but
  // no band row TBGC, and its first heading row has another descriptor.
  std::string r = RangeeJob("IWVELMIRPARA", 6, "20010101");
  r += RangeeJob("IWVELMIRFFON", 1, "0,0,0,0,5160,0,0,640");
  Etude<Timp_SimAcquisImmo>("IMPVELMIR", r, "IMPVELMIR,1,N,N,O");
  EXPECT_EQ(Rangees("TBGC"), 0u);
  EXPECT_EQ(Rangees("EFHC"), 1u);
  EXPECT_EQ(trace.rangees.front().descripteur,
            "(T)(G90)(AG7)()(RTF_COULEUR),(T)(G90)(AG7)(1DG)(RTF_COULEUR),"
            "(T)(G90)(AG7)()(RTF_COULEUR)/15,72,72/c,c,c");
  EXPECT_EQ(signets.back(), "Evolution du résultat foncier;IMPVELMIR;3");
}

// A non-professional letting's operating deficits lapse after ten years
// (CGI 156 I 1 ter); only its deferred depreciation carries on without limit.
TEST_F(OlderResultChapters, FurnishedLettingDeficitsCarriedByItsKind) {
  struct Cas {
    const char* lettre;
    bool dixAns;
  };
  // The letter in parameter row 2 chooses the sentence: B gives the limit of ten years, A no
  // limit. Both sentences are looked for in each case, so printing the two together, or neither,
  // fails.
  for (const Cas& c : {Cas{"B", true}, Cas{"A", false}}) {
    std::string r = RangeeJob("IWSIMLMPPARA", 2, std::string(c.lettre) + ",label");
    r += RangeeJob("IWSIMLMPPARA", 6, "20160101");
    r += RangeeJob("IWSIMLMPFFON", 1, "0,0,0,0,0,7107,0,0");
    Etude<Timp_SimLmp>("IMPSIMLMP", r, "IMPSIMLMP,1,N,N,O");
    EXPECT_EQ(ContientTexteJoint("Les déficits issus du résultat d'exploitation sont reportables pendant 10 ans"),
              c.dixAns)
        << c.lettre;
    EXPECT_EQ(ContientTexteJoint("Les déficits à imputer sont reportables sans limite de durée."), !c.dixAns)
        << c.lettre;
  }
}

// Rates and shares by class: the same tax row printed by the four tables.
TEST_F(OlderResultChapters, TaxationFormatsByClass) {
  // The same thirteen values go to all four classes, so a difference in the output comes from the
  // class's formats. The third value is the rate without the investment, 0, and the eighth the
  // rate with it, 0.30.
  const std::string impo = "2.5,30000,0,100,200,300,40000,0.30,400,500,600,700,800";
  using Imprime = void (*)(OlderResultChapters&, const std::string&);
  struct Cas {
    std::string lignes;
    Imprime imprime;
    std::string parts, tauxSans, tauxAvec;
  };
  // A rate of 0 shows as "0,0", "0,00" or an empty cell depending on the class, and the shares as
  // "2,50" or "2,5". The fourth family's row codes end in three letters where the others have
  // four, which keeps them all at twelve characters.
  const Cas cas[] = {
      {RangeeJob("IWVELMORPARA", 6, "20250101") + RangeeJob("IWVELMORIMPO", 1, impo),
       [](OlderResultChapters& t, const std::string& l) {
         t.Etude<Timp_SimAcquisImmoNv>("IMPVELMOR", l, "IMPVELMOR,1,N,N,N,O");
       },
       "2,50", "0,0", "0,3"},
      {RangeeJob("IWVELMIRPARA", 6, "20250101") + RangeeJob("IWVELMIRIMPO", 1, impo),
       [](OlderResultChapters& t, const std::string& l) {
         t.Etude<Timp_SimAcquisImmo>("IMPVELMIR", l, "IMPVELMIR,1,N,N,N,O");
       },
       "2,5", "0,00", "0,30"},
      {RangeeJob("IWSIMLMPPARA", 6, "20250101") + RangeeJob("IWSIMLMPIMPO", 1, impo),
       [](OlderResultChapters& t, const std::string& l) {
         t.Etude<Timp_SimLmp>("IMPSIMLMP", l, "IMPSIMLMP,1,N,N,N,O");
       },
       "2,5", "", "0,30"},
      {RangeeJob("IWSIMNLMPPAR", 6, "20250101") + RangeeJob("IWSIMNLMPIMP", 1, impo),
       [](OlderResultChapters& t, const std::string& l) {
         t.Etude<Timp_SimnLmp>("IMPSIMNLMP", l, "IMPSIMNLMP,1,N,N,N,O");
       },
       "2,50", "", "0,30"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.lignes);
    c.imprime(*this, c.lignes);
    const Lignes corps = Corps();
    ASSERT_EQ(corps.size(), 1u);
    EXPECT_EQ(corps[0][1], "2025");
    // Cell 0 is the stripe and cell 1 the year, so value n of the job row stands at index n + 1:
    // the shares at 2, the first rate at 4 and the second at 9.
    EXPECT_EQ(corps[0][2], c.parts);
    EXPECT_EQ(corps[0][4], c.tauxSans);
    EXPECT_EQ(corps[0][9], c.tauxAvec);
  }
}

// A tax given by its marginal rate alone leaves the household's side
// without figures: the table drops it and keeps the investment's; a row
// with the household's figures keeps both sides.
TEST_F(OlderResultChapters, TaxationWithoutTheHouseholdsFiguresLeavesItsSideOut) {
  struct Cas {
    const char* nom;
    std::string impo;
    std::vector<std::string> groupes, titres, corps;
  };
  // In the first case the household's side still holds a rate of 30 but no shares, income or tax,
  // and that rate alone does not keep the side. The table goes from 13 columns to 7. In the second
  // case the last figure is 24 000 - 26 218 = -2 218.
  const Cas cas[] = {
      {"marginal rate",
       "0,0,30,0,0,0,4700,30,0,808,2218,-2218",
       {" ", "Evolution avec l'investissement", " "},
       {"Année", "Revenu", "TMI", "Réduction", "Prélèv.", "Impôt", "Economie"},
       {"L1", "2020", "4 700", "30,00", "", "808", "2 218", "-2 218"}},
      {"household's figures",
       "2.5,120000,30,0,0,24000,124700,30,0,808,26218,-2218",
       {" ", "Evolution sans l'investissement", "Evolution avec l'investissement", " "},
       {"Année", "Nb", "Revenu", "TMI", "Réduction", "Prélèv.", "Impôt", "Revenu", "TMI", "Réduction",
        "Prélèv.", "Impôt", "Economie"},
       {"L1", "2020", "2,5", "120 000", "30,00", "", "", "24 000", "124 700", "30,00", "", "808", "26 218",
        "-2 218"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Etude<Timp_SimAcquisImmo>("IMPVELMIR",
                              RangeeJob("IWVELMIRPARA", 6, "20200101") + RangeeJob("IWVELMIRIMPO", 1, c.impo),
                              "IMPVELMIR,1,N,N,N,O");
    std::vector<std::vector<std::string>> entetes;
    // Gathers the group row, whose second cell starts with "Evolution", and the title row, which
    // starts with "Année". The size is tested before the second cell is read.
    for (const auto& r : trace.rangees)
      if (!r.cellules.empty() &&
          (r.cellules[0] == "Année" || (r.cellules.size() > 1 && r.cellules[1].rfind("Evolution", 0) == 0)))
        entetes.push_back(r.cellules);
    ASSERT_EQ(entetes.size(), 2u);
    EXPECT_EQ(entetes[0], c.groupes);
    EXPECT_EQ(entetes[1], c.titres);
    const Lignes corps = Corps();
    ASSERT_EQ(corps.size(), 1u);
    EXPECT_EQ(corps[0], c.corps);
    // The heading rows lose the columns the body does.
    for (const auto& r : trace.rangees) {
      if (!r.cellules.empty() && r.cellules[0] == "Année") {
        // Counts the columns in the descriptor as well as the cells: a heading that lost its cells
        // but kept its widths would no longer line up with the body.
        EXPECT_EQ(ColonnesDescripteur(r.descripteur).NombreColonnes(), c.titres.size());
      }
    }
  }
}

// Table R: the three gains come as cells 9, 7 and 8.
TEST_F(OlderResultChapters, PropertyIncomeTaxationGainsOrder) {
  // The last three values are 100, 200 and 300, so the printed order 300, 100, 200 shows which
  // cell each column takes. The total row must follow the same order.
  Etude<Timp_SimAcquisImmoRF>(
      "IMPVELMORRF",
      RangeeJob("IWVELMORPARA", 6, "20240401") + RangeeJob("IWVELMORIMPO", 1, "1,2,3,4,5,6,100,200,300"),
      "IMPVELMORRF,1,N,N,N,O");
  EXPECT_EQ(Corps(), (Lignes{{"L1", "2024", "1", "2", "3", "4", "5", "6", "300", "100", "200"}}));
  EXPECT_EQ(Totaux(), (Lignes{{"", "1", "2", "3", "4", "5", "6", "300", "100", "200"}}));
  EXPECT_EQ(Rangees("FBG"), 1u);
  // The closing row has a style but no columns, hence a descriptor that stops at the slash.
  EXPECT_EQ(trace.RangeesDeStyle("FBG").front().descripteur, "FBG/");
}

// The furnished study without its parameters chapter still counts its
// years from its own acquisition date.
TEST_F(OlderResultChapters, FurnishedNonProfessionalYearsWithoutParameters) {
  // The parameters chapter is switched off by its flag, yet 2020 and 2021 still come from
  // parameter row 6. Of the eight values in a result row the last four are printed.
  std::string r = RangeeJob("IWSIMNLMPPAR", 6, "20200901");
  for (int k = 1; k <= 2; ++k) r += RangeeJob("IWSIMNLMPRES", k, "0,0,0,0,7503,-10,20,30");
  Etude<Timp_SimnLmp>("IMPSIMNLMP", r, "IMPSIMNLMP,1,N,N,O");
  EXPECT_EQ(Corps(), (Lignes{{"L1", "2020", "7 503", "-10", "20", "30"},
                             {"L2", "2021", "7 503", "-10", "20", "30"}}));
  // Twice 7 503 makes 15 006, twice -10 and 20 make -20 and 40. The last column is a balance, so
  // its total cell is empty.
  EXPECT_EQ(Totaux(), (Lignes{{"", "15 006", "-20", "40", ""}}));
  EXPECT_EQ(signets.back(), "Evolution du résultat d'exploitation;IMPSIMNLMP;5");
}

TEST_F(OlderResultChapters, SavingsEffortSignedTotalsAndMonthlySentence) {
  // These rows carry their own year in the first value, so no start date is loaded. The last two
  // amounts change sign between the years, which shows whether the totals keep the signs.
  const std::string effort = RangeeJob("IWSIMNLMPEFF", 1, "2021,9000,1200,8000,-500,700") +
                             RangeeJob("IWSIMNLMPEFF", 2, "2022,9000,1200,8000,2500,-2300");
  struct Cas {
    std::string mensuel;
    bool phrase;
  };
  // The sentence needs an actual figure: a row with a blank value counts as no row, and neither
  // may print a sentence without its amount.
  for (const Cas& c : {Cas{RangeeJob("IWSIMNLMPEFM", 1, "230"), true},
                       Cas{RangeeJob("IWSIMNLMPEFM", 1, " "), false}, Cas{"", false}}) {
    SCOPED_TRACE(c.mensuel);
    Etude<Timp_SimnLmp>("IMPSIMNLMP", effort + c.mensuel, "IMPSIMNLMP,1,N,N,N,N,N,N,O");
    EXPECT_EQ(Corps(), (Lignes{{"L1", "2021", "9 000", "1 200", "8 000", "-500", "700"},
                               {"L2", "2022", "9 000", "1 200", "8 000", "2 500", "-2 300"}}));
    // The second year's gain lowers the whole effort.
    EXPECT_EQ(Totaux(), (Lignes{{"", "18 000", "2 400", "16 000", "2 000", "-1 600"}}));
    EXPECT_EQ(ContientTexteJoint("Effort d'épargne mensuel moyen : " + FormateMontantTexte("230", true)), c.phrase);
    EXPECT_EQ(signets.back(), "Effort d'épargne;IMPSIMNLMP;9");
  }
  // Without any row the table is left out but the explanatory sentence stays, unlike the tax
  // flows, whose remarks go with their table.
  Etude<Timp_SimnLmp>("IMPSIMNLMP", "", "IMPSIMNLMP,1,N,N,N,N,N,N,O");
  EXPECT_TRUE(trace.rangees.empty());
  EXPECT_TRUE(ContientTexteJoint("Un effort d'épargne négatif indique un gain sur la période."));
}

// The rental study's box: what is tied up, under the yearly cash table.
std::string TresorerieLocative(const char* apports, const char* flux) {
  // Row 17 holds the amount put in. Row 19 is fixed at 0.4, which rounds to 0 and changes no
  // printed amount. Both years have the same figures, so a total is twice the value passed as
  // `flux`.
  return RangeeJob("IWVELMORPARA", 6, "20250101") + RangeeJob("IWVELMORPARA", 17, apports) +
         RangeeJob("IWVELMORPARA", 19, "0.4") +
         RangeeJob("IWVELMORTRES", 1, std::string("9000,-1200,-900,0,-8168,0,") + flux + ",-141") +
         RangeeJob("IWVELMORTRES", 2, std::string("9000,-1200,-900,0,-8168,0,") + flux + ",-141");
}

TEST_F(OlderResultChapters, CashBoxOfTheMoneyInvested) {
  const std::string w = "LB/20,60,5,20/g,g,c,d";
  Etude<Timp_SimAcquisImmoNv>("IMPVELMOR", TresorerieLocative("20000", "-1268"),
                              "IMPVELMOR,1,N,N,N,N,O");
  EXPECT_EQ(Corps()[1][1], "2026");
  EXPECT_EQ(Totaux(), (Lignes{{"", "18 000", "-2 400", "-1 800", "", "-16 336", "", "-2 536", " "}}));
  // The cash total of 2 x -1 268 = -2 536 appears in the box as a positive amount tied up, and is
  // added to the 20 000 put in: 22 536.
  EXPECT_EQ(Cellules(w), (Lignes{{"", "Apports financiers", ":", " 20 000 €"},
                                 {"", "Trésorerie immobilisée", ":", " 2 536 €"},
                                 {"", "", "", "___________________"},
                                 {"", "Montant total investi", ":", " 22 536 €"}}));

  // A cash total above what was put in: its gain, as a positive amount.
  Etude<Timp_SimAcquisImmoNv>("IMPVELMOR", TresorerieLocative("1000", "5000"), "IMPVELMOR,1,N,N,N,N,O");
  // Twice 5 000 makes 10 000 of cash, less the 1 000 put in: a gain of 9 000, which takes the
  // place of the total invested.
  EXPECT_EQ(Cellules(w).back(), (std::vector<std::string>{"", "Gains perçus", ":", " 9 000 €"}));

  // Francs: the amounts and their word converted alike.
  FixeDevise("francs");
  // The expected text is built with the formatting functions while francs are in force, so it
  // follows their conversion. The check that the word is not "€" keeps the comparison from passing
  // if the currency had not changed.
  Etude<Timp_SimAcquisImmoNv>("IMPVELMOR", TresorerieLocative("1000", "5000"), "IMPVELMOR,1,N,N,N,N,O");
  EXPECT_EQ(Cellules(w).front()[3], " " + FormateMontant(1000) + " " + DonneLibelleDevise(false));
  EXPECT_NE(DonneLibelleDevise(false), "€");
  // The currency is a global setting, put back before the next print, which expects euros.
  FixeDevise("euros");

  // The parameters rounding to 0 in all: no box, whatever the cash.
  Etude<Timp_SimAcquisImmoNv>("IMPVELMOR", TresorerieLocative("0.3", "-1268"), "IMPVELMOR,1,N,N,N,N,O");
  EXPECT_TRUE(Cellules(w).empty());
}

TEST_F(OlderResultChapters, CashChartOnePointPerYear) {
  struct Cas {
    int duree, lignes;
  };
  for (const Cas& c : {Cas{10, 3}, Cas{40, 40}}) {
    SCOPED_TRACE(c.duree);
    // Parameter row 5 gives the length of the study and row 6 its start. The chart follows the
    // length, not the number of rows present.
    std::string r = RangeeJob("IWVELMIRPARA", 5, std::to_string(c.duree)) +
                    RangeeJob("IWVELMIRPARA", 6, "20010101");
    for (int k = 1; k <= c.lignes; ++k)
      r += RangeeJob("IWVELMIRTRES", k, "6000,-800,0,0,0,0," + std::to_string(100 * k));
    Etude<Timp_SimAcquisImmo>("IMPVELMIR", r, "IMPVELMIR,1,N,N,N,N,O");
    ASSERT_EQ(trace.scripts.size(), 1u);
    std::vector<std::string> serie1, serie2;
    for (const std::string& l : trace.scripts[0]) {
      if (l.rfind("#VALEURS=#1 ", 0) == 0) serie1.push_back(l.substr(12));
      if (l.rfind("#VALEURS=#2 ", 0) == 0) serie2.push_back(l.substr(12));
    }
    // One point more than the study has years, so 40 rows over 40 years still leave a last point
    // without a row, charted 0. In year 3 the first series shows its own 300 and the second the
    // sum 100 + 200 + 300 = 600.
    ASSERT_EQ(serie1.size(), static_cast<size_t>(c.duree + 1));
    EXPECT_EQ(serie1[2], "300");
    EXPECT_EQ(serie2[2], "600");
    // A year without a row is charted 0; the running sum stays.
    EXPECT_EQ(serie1.back(), "0");
  }
}

// A balance's rows: receipts and expenses (label, amount), then the result;
// these rows carry no prefix cell.
std::string Bilan(const std::string& famille, const std::vector<std::pair<std::string, int>>& recettes,
                  const std::vector<std::pair<std::string, int>>& depenses, const std::string& resultat) {
  // The non-professional study has a longer family name, so its codes end in three letters (BIR,
  // BID, BIL) instead of four (BILR, BILD, BILA). A wrong ending would leave the balance without
  // rows.
  const bool np = famille == "IWSIMNLMP";
  const auto rangee = [](const std::string& code, int n, const std::string& texte) {
    return "  " + code + " " + std::to_string(n) + " 0 | " + texte + "\n";
  };
  std::string r;
  int k = 0;
  for (const auto& [l, m] : recettes) r += rangee(famille + (np ? "BIR" : "BILR"), ++k, l + "," + std::to_string(m));
  // Expenses are numbered from 1 again, because they have a code of their own.
  k = 0;
  for (const auto& [l, m] : depenses) r += rangee(famille + (np ? "BID" : "BILD"), ++k, l + "," + std::to_string(m));
  // The result row holds four values: the balance, the property's value at term, the yearly
  // revaluation and the internal rate of return.
  return r + rangee(famille + (np ? "BIL" : "BILA"), 1, resultat);
}

// The property-income study states its rate after the chart, and none for
// a study that leaves nothing at term: its row carries 0, no rate.
TEST_F(OlderResultChapters, ThePropertyIncomeStudyStatesARateOnlyWhenItHasOne) {
  const struct {
    const char* resultat;
    bool taux;
  } cas[] = {{"-98280, , ,0.00", false}, {"1000,150000, ,4.25", true}};
  // A rate of 0.00 prints no sentence at all, instead of stating 0 %. The prefix of the sentence
  // is looked for first, so a rate printed in another format would be noticed too.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.resultat);
    Etude<Timp_SimAcquisImmoRF>("IMPVELMORRF",
                                Bilan("IWVELMOR", {{"Loyers", 6000}}, {{"Charges", 5000}}, c.resultat),
                                "IMPVELMORRF,1,N,N,N,N,N,O");
    EXPECT_EQ(ContientTexteJoint("Le taux de rendement interne est de "), c.taux);
    if (c.taux) {
      EXPECT_TRUE(ContientTexteJoint("Le taux de rendement interne est de 4,25 %"));
    }
  }
}

TEST_F(OlderResultChapters, StudyResultChartsByReceiptsAndExpenses) {
  struct Cas {
    std::vector<std::pair<std::string, int>> recettes, depenses;
    std::vector<std::string> titres;
  };
  // Receipts of 0 chart nothing. Receipts up to and including the expenses give the one financing
  // chart, and receipts above them two charts, one for each side. The third case is the boundary,
  // 4 000 against 4 000.
  const Cas cas[] = {
      {{{"Loyers", 0}}, {{"Charges", 5000}}, {}},
      {{{"Loyers perçus", 4000}}, {{"Charges", 5000}}, {"Financement de l'opération"}},
      {{{"Loyers perçus", 4000}}, {{"Charges", 4000}}, {"Financement de l'opération"}},
      {{{"Loyers perçus", 6000}}, {{"Charges", 5000}},
       {"Répartition des recettes", "Répartition des dépenses"}},
  };
  for (const Cas& c : cas) {
    Etude<Timp_SimAcquisImmoNv>("IMPVELMOR", Bilan("IWVELMOR", c.recettes, c.depenses, "-1000,150000,2,5.5"),
                                "IMPVELMOR,1,N,N,N,N,N,O");
    ASSERT_EQ(trace.scripts.size(), c.titres.size());
    for (const std::string& t : c.titres) EXPECT_TRUE(ContientTexteJoint(t)) << t;
    if (c.titres.size() == 1) {
      // The investor pays what the receipts leave; the rent is the tenant's.
      std::vector<std::string> tranches;
      // The slice is cut before " (" so that amount and label alone are compared. Where both sides
      // are equal the investor's slice is still written, with 0.
      for (const std::string& l : trace.scripts[0])
        if (l.rfind("#AJOUTEC=", 0) == 0) tranches.push_back(l.substr(0, l.find(" (")));
      ASSERT_EQ(tranches.size(), 2u);
      EXPECT_EQ(tranches[0], "#AJOUTEC=" + std::to_string(c.depenses[0].second - c.recettes[0].second) +
                                 "+L'investisseur");
      EXPECT_EQ(tranches[1], "#AJOUTEC=4000+Le locataire");
    }
  }
}

TEST_F(OlderResultChapters, StudyResultListsEveryItemAndChartsEight) {
  std::vector<std::pair<std::string, int>> recettes;
  // Nine receipts, the second worth 0. Together they make 43 000, far above the expenses of 100,
  // so the print draws two charts and the receipts come first.
  for (int k = 1; k <= 9; ++k) recettes.push_back({"Recette " + std::to_string(k), k == 2 ? 0 : 1000 * k});
  // The label contains the script's own characters. Left in, the "+" would add a field to the
  // slice, and the "#" could open a new instruction.
  recettes[0].first = "Loyers+#PARAMETRES=NOMGRAPHE=x";
  Etude<Timp_SimAcquisImmoNv>("IMPVELMOR", Bilan("IWVELMOR", recettes, {{"Charges", 100}}, "0,0,0,0"),
                              "IMPVELMOR,1,N,N,N,N,N,O");
  size_t lignes = 0;
  // Items are counted by the column layout of the list together with its style (L), since other
  // rows may share one of the two. All nine appear, the zero one included.
  for (const auto& x : trace.rangees)
    if (x.descripteur.find("40,30,10,10,40,30/g,d,c,c,g,d") != std::string::npos &&
        x.descripteur.rfind("(L)", 0) == 0)
      ++lignes;
  EXPECT_EQ(lignes, 9u);
  ASSERT_EQ(trace.scripts.size(), 2u);
  std::vector<std::string> tranches;
  for (const std::string& l : trace.scripts[0])
    if (l.rfind("#AJOUTEC=", 0) == 0) tranches.push_back(l);
  // Items 1 and 3 to 8: the zero second item is not charted, the ninth is
  // past the eighth.
  ASSERT_EQ(tranches.size(), 7u);
  // A slice has exactly two "+" separators, so a third would come from a label. The search for "#"
  // starts at 1 to pass over the one that opens the line.
  for (const std::string& t : tranches) EXPECT_EQ(std::count(t.begin(), t.end(), '+'), 2) << t;
  EXPECT_EQ(tranches[0].find('#', 1), std::string::npos) << tranches[0];
  EXPECT_EQ(tranches[0].find("=x"), std::string::npos) << tranches[0];
}

TEST_F(OlderResultChapters, StudyResultSentences) {
  struct Cas {
    const char* famille;
    const char* resultat;
    std::vector<std::string> presents, absents;
  };
  // The sign of the balance picks the opening: "De plus" after a gain, "Cependant" after a loss. A
  // revaluation of 0.005 or a rate of 0.1 is too small to be stated, while 0.01 and 0.11 are, so
  // the limits lie between these values.
  const Cas cas[] = {
      {"IWSIMLMP", "5000,200000,2,6.25",
       {"De plus, en tenant compte d'une revalorisation annuelle de 2,00 %, le bien possédé est évalué"},
       {}},
      {"IWSIMLMP", "5000,200000,1.5,6.25", {"revalorisation annuelle de 1,50 %, le bien"}, {}},
      {"IWSIMLMP", "-5000,200000,0,0",
       {"Cependant, au terme de l'étude vous possédez un bien évalué à "},
       {"Le taux de rendement interne"}},
      {"IWVELMOR", "1000,150000,0.005,0.1",
       {"Au terme de l'étude vous possédez un bien évalué à "},
       {"revalorisation annuelle", "Le taux de rendement interne"}},
      {"IWVELMOR", "1000,150000,0.01,0.11",
       {"En tenant compte d'une revalorisation annuelle de ", "Le taux de rendement interne est de : "},
       {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.resultat);
    const std::string lignes = Bilan(c.famille, {{"Loyers", 6000}}, {{"Charges", 5000}}, c.resultat);
    // The row family decides which class reads the rows; the other study's codes would not be
    // found. The balance is chapter 6 in both.
    if (std::string(c.famille) == "IWSIMLMP")
      Etude<Timp_SimLmp>("IMPSIMLMP", lignes, "IMPSIMLMP,1,N,N,N,N,N,O");
    else
      Etude<Timp_SimAcquisImmoNv>("IMPVELMOR", lignes, "IMPVELMOR,1,N,N,N,N,N,O");
    EXPECT_EQ(signets.back(), std::string("Bilan de l'étude;") +
                                  (std::string(c.famille) == "IWSIMLMP" ? "IMPSIMLMP" : "IMPVELMOR") + ";6");
    for (const std::string& t : c.presents) EXPECT_TRUE(ContientTexteJoint(t)) << t;
    for (const std::string& t : c.absents) EXPECT_FALSE(ContientTexteJoint(t)) << t;
  }
}

// The property-income study's remarks stay under its landscape table while
// their measured height fits above the footer; lower, they take a portrait
// page under the title again, and never run into the footer band.
TEST_F(OlderResultChapters, PropertyIncomeRemarksMoveOnTheirMeasuredHeight) {
  std::string r = RangeeJob("IWVELMORPARA", 6, "20240401");
  for (int k = 1; k <= 2; ++k) r += RangeeJob("IWVELMORFFON", k, "1,2,3,4,5,6,7,8,9,10,11,12");
  // With the note ending at 120 mm the remarks still fit, so there is one page, one title and a
  // last bookmark numbered 3.
  EtudeNoteA<Timp_SimAcquisImmoRF>("IMPVELMORRF", r, "IMPVELMORRF,1,N,N,O", 120);
  EXPECT_EQ(Elements("Titre").size(), 1u);
  EXPECT_EQ(canevas.Pages().size(), 1u);
  EXPECT_EQ(signets.back(), "Evolution des flux fiscaux;IMPVELMORRF;3");
  EXPECT_TRUE(ContientTexteJoint("Remarques"));

  // At these heights the remarks no longer fit. The title is printed again on a second page, the
  // bookmark for it carries number 2, and only the first page is in landscape.
  for (double y : {160.0, 170.0, 171.0}) {
    SCOPED_TRACE(y);
    EtudeNoteA<Timp_SimAcquisImmoRF>("IMPVELMORRF", r, "IMPVELMORRF,1,N,N,O", y);
    const std::vector<std::string> titres = Elements("Titre");
    ASSERT_EQ(titres.size(), 2u);
    EXPECT_EQ(titres[1], titres[0]);
    ASSERT_EQ(canevas.Pages().size(), 2u);
    EXPECT_TRUE(canevas.Pages()[0].landscape);
    EXPECT_FALSE(canevas.Pages()[1].landscape);
    EXPECT_EQ(signets.back(), "Evolution des flux fiscaux;IMPVELMORRF;2");
    EXPECT_TRUE(ContientTexteJoint("Remarques"));
  }
}

// The Talmo edition starts the non-professional furnished study's cash chart
// on a page of its own when the table's note ends below 170 mm.
TEST_F(OlderResultChapters, TalmoCashChartPageFrom171mm) {
  // A study of ten years with three rows of cash. The flags switch on the cash chapter alone, so a
  // second title can only come from the chart's new page.
  std::string r = RangeeJob("IWSIMNLMPPAR", 5, "10") + RangeeJob("IWSIMNLMPPAR", 6, "20250101");
  for (int k = 1; k <= 3; ++k) r += RangeeJob("IWSIMNLMPTRE", k, "6000,-800,-100,0,0,0,500");
  const std::string flags = "IMPSIMNLMP,1,N,N,N,N,O";
  struct Cas {
    const char* edition;
    double y;
    size_t titres;
  };
  // The limit is strict: 170 mm keeps the chart under the table and 171 moves it. Without the
  // Talmo edition it stays even at 171.
  for (const Cas& c : {Cas{"TALMO", 170, 1}, Cas{"TALMO", 171, 2}, Cas{"", 171, 1}}) {
    SCOPED_TRACE(std::string(c.edition) + " " + std::to_string(c.y));
    CodeEdition = c.edition;
    EtudeNoteA<Timp_SimnLmp>("IMPSIMNLMP", r, flags, c.y);
    EXPECT_EQ(Elements("Titre").size(), c.titres);
    // The chart is drawn once in each case; only the page it stands on changes.
    EXPECT_EQ(trace.scripts.size(), 1u);
    if (c.titres == 2) {
      EXPECT_EQ(signets.back(), "Evolution du budget;IMPSIMNLMP;2");
    }
  }
}

// The comparison with a free-payments contract: the job's contract rows, a
// year with a payment and none withdrawn, then one with a withdrawal only.
std::string ComparatifJob(const std::string& contrat, const std::string& resultat) {
  std::string r;
  // An empty `contrat` leaves the contract row out altogether, which is not the same as a row of
  // three N.
  if (!contrat.empty()) r += "  IWPARAMVLIB 20 0 | 010000013," + contrat + "\n";
  // The yearly rows give year, payment, fees, the two yields, withdrawal, net withdrawal, savings
  // and age. The age is last here but second in the printed table. The amounts of 0.4 round to 0
  // alone yet still count in the totals.
  return r + "  IWPARAMVLIB 1 0 | 010000013,Etude Dupont   \n"
             "  IWPARAMVLIB 2 0 | 010000013,13\n"
             "  IWPARAMVLIB 7 0 | 010000013," + resultat + "\n"
             "  IWEVOL2VLIB 1 0 | 2031,35000,2.00,3.00,2.50,0.4,0,34300,45\n"
             "  IWEVOL2VLIB 2 0 | 2032,0.4,2.00,3.00,2.50,5000.4,4800,30000,46\n";
}

// What differs between the five studies for the same chapter: the print code, the flags that leave
// this chapter alone, the title, the bookmark's ending and the text of the note on amounts.
struct ComparatifClasse {
  const char* code;
  const char* flags;
  const char* titre;
  const char* signet;
  const char* note;
};

// Tests refer to entries by position, 0 for the rental study and 2 for the oldest one, so the
// order must hold. The last study has one chapter flag more: its O stands one field later, and its
// bookmark is 10 instead of 7.
const ComparatifClasse kComparatifsClasses[] = {
    {"IMPVELMOR", "IMPVELMOR,1,N,N,N,N,N,N,O", "SIMULATION IMMOBILIERE", "IMPVELMOR;7", "150;"},
    {"IMPVELMORRF", "IMPVELMORRF,1,N,N,N,N,N,N,O", "SIMULATION IMMOBILIERE", "IMPVELMORRF;7", "150;"},
    {"IMPVELMIR", "IMPVELMIR,1,N,N,N,N,N,N,O", "SIMULATION IMMOBILIERE", "IMPVELMIR;7", "170;"},
    {"IMPSIMLMP", "IMPSIMLMP,1,N,N,N,N,N,N,O", "SIMULATION LOUEUR EN MEUBLE", "IMPSIMLMP;7", "150;"},
    {"IMPSIMNLMP", "IMPSIMNLMP,1,N,N,N,N,N,N,N,O", "SIMULATION LOUEUR EN MEUBLE", "IMPSIMNLMP;10",
     "150;"},
};

class OlderComparison : public OlderResultChapters {
 public:
  // The class is a template argument and has to be known when compiling, hence one branch for each
  // code. A code not named here goes to the last branch, so a new entry in the table needs its
  // own.
  void Comparatif(const ComparatifClasse& c, const std::string& contrat, const std::string& resultat) {
    const std::string lignes = ComparatifJob(contrat, resultat);
    const std::string code = c.code;
    if (code == "IMPVELMOR")
      Etude<Timp_SimAcquisImmoNv>(code, lignes, c.flags);
    else if (code == "IMPVELMORRF")
      Etude<Timp_SimAcquisImmoRF>(code, lignes, c.flags);
    else if (code == "IMPVELMIR")
      Etude<Timp_SimAcquisImmo>(code, lignes, c.flags);
    else if (code == "IMPSIMLMP")
      Etude<Timp_SimLmp>(code, lignes, c.flags);
    else
      Etude<Timp_SimnLmp>(code, lignes, c.flags);
  }
};

TEST_F(OlderComparison, YearlyAccountTotalsAndOpeningByClass) {
  for (const ComparatifClasse& c : kComparatifsClasses) {
    SCOPED_TRACE(c.code);
    // Three N describe a plain contract in currency. Mode 1, the last value of the result, prints
    // both rates of return.
    Comparatif(c, "N,N,N", "152340.4,3.215,2.9,1");
    EXPECT_EQ(Elements("Titre"), (std::vector<std::string>{std::string(c.titre) +
                                                           " ; Comparatif avec l'assurance-vie ;DIVUVA"}));
    EXPECT_EQ(signets.back(), std::string("Comparatif avec l'assurance-vie;") + c.signet);
    // A payment or withdrawal rounding to 0 leaves its cells blank, fees
    // and net withdrawal with it; the totals add the amounts as written.
    EXPECT_EQ(Corps(), (Lignes{{"L1", "2031", "45", "35 000", "2,00", "3,00", "2,50", " ", " ", "34 300"},
                               {"L2", "2032", "46", " ", " ", "3,00", "2,50", "5 000", "4 800", "30 000"}}));
    // Withdrawals add up as 0.4 + 5 000.4 = 5 000.8 and print 5 001, although the rows show a
    // blank and 5 000. The payment of 0.4 doesn't change the 35 000.
    EXPECT_EQ(Totaux(), (Lignes{{" ", " ", "35 000", " ", " ", " ", "5 001", "4 800", " "}}));
    EXPECT_EQ(Elements("MONTANT"), (std::vector<std::string>{c.note}));
    // No Talmo rows outside that edition; the band rows with a blank text.
    EXPECT_EQ(Rangees("TBGC"), 0u);
    EXPECT_EQ(Rangees("EFHC"), 0u);
    EXPECT_EQ(Cellules("TBG"), (Lignes{{" "}}));
    EXPECT_TRUE(ContientTexteJoint("Durée de la simulation : 13 ans"));
    // Rates print with three decimals, so 3.215 stays whole and 2.9 becomes 2,900.
    EXPECT_TRUE(ContientTexteJoint("Le taux de rentabilité interne est de 3,215 %."));
    EXPECT_TRUE(ContientTexteJoint("Le taux de rentabilité interne serait alors de 2,900 %."));
  }
}

TEST_F(OlderComparison, TalmoEditionAddsItsBandAndTotalRows) {
  CodeEdition = "TALMO";
  Comparatif(kComparatifsClasses[0], "N,N,N", "0,0,0,1");
  // The band row has a blank for each cell but the last, which is truly empty; the comparison
  // tells the two apart.
  EXPECT_EQ(Cellules("TBGC"), (Lignes{{" ", " ", " ", " ", " ", " ", " ", ""}}));
  EXPECT_EQ(Rangees("EFHC"), 1u);
}

// The rental study's wording against the oldest study's.
TEST_F(OlderComparison, SentencesOfTheRentalAndOldestStudies) {
  struct Cas {
    size_t classe;
    const char* contrat;
    const char* resultat;
    std::vector<std::string> presents, absents;
  };
  // The two wordings differ in "d'impôts" against "d'impôt" and in "euros" against the sign.
  // 152340.4 is rounded to 152 340 in both.
  const std::string retrait =
      "En cas de retrait total au terme de l'étude, le montant net d'impôts serait de : 152 340 euros.";
  const std::string retraitAncien =
      "En cas de retrait total au terme de l'étude, le montant net d'impôt serait de : 152 340 €.";
  // The contract's first letter chooses units or currency, the second adds the DSK type, and the
  // third the allowance. With "O,O,O" in mode 2 no allowance is mentioned despite its O. An amount
  // of 0 drops the surrender sentence, while 0.3 prints it with a blank amount.
  const Cas cas[] = {
      {0, "N,N,O", "152340.4,3.215,2.9,1",
       {"Simulation établie pour un contrat libellé en €.",
        "Avec option abattement 4 600/9 200 euros sur plus-value.", "Désignation de l'étude : Etude Dupont.",
        "Valeurs exprimées en €.", retrait},
       {}},
      // Mode "2": the surrender amount alone.
      {0, "O,O,O", "152340.4,3.215,2.9,2",
       {"Simulation établie pour un contrat en unités de compte de type DSK.", retrait},
       {"taux de rentabilité", "abattement"}},
      {0, "O,N,N", "0,3.215,2.9,2",
       {"Simulation établie pour un contrat en unités de compte."},
       {"taux de rentabilité", "retrait total", "abattement"}},
      // No contract row: the contract in currency, no allowance.
      {0, "", "152340.4,3.215,2.9,1", {"Simulation établie pour un contrat libellé en €."}, {"abattement"}},
      {2, "N,N,O", "152340.4,3.215,2.9,1",
       {"Simulation établie pour un contrat libellé en €.",
        "Avec option abattement 4 600/9 200 € sur plus value.", "Désignation de l'étude : Etude Dupont",
        retraitAncien, "Le taux de rentabilité interne est de 3,215 %."},
       {"Etude Dupont.", "Valeurs exprimées", "libellée"}},
      {2, "N,N,O", "152340.4,3.215,2.9,2", {retraitAncien}, {"taux de rentabilité"}},
      // An amount that rounds to 0 goes with its currency word.
      {2, "N,N,O", "0.3,0,0,2", {"le montant net d'impôt serait de : ."}, {"serait de :  €."}},
      {0, "N,N,O", "0.3,0,0,2", {"le montant net d'impôts serait de :  euros."}, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(kComparatifsClasses[c.classe].code) + " " + c.contrat + " / " + c.resultat);
    Comparatif(kComparatifsClasses[c.classe], c.contrat, c.resultat);
    // Texts are looked for as parts of the page, so "Etude Dupont" alone doesn't show whether a
    // full stop follows; for the oldest study the list of absent texts settles it.
    for (const std::string& t : c.presents) EXPECT_TRUE(ContientTexteJoint(t)) << t;
    for (const std::string& t : c.absents) EXPECT_FALSE(ContientTexteJoint(t)) << t;
  }
}

TEST_F(OlderComparison, OldestStudyHeadings) {
  Comparatif(kComparatifsClasses[2], "N,N,N", "0,0,0,1");
  // The nine widths add up to 170 mm, the width of the single-cell band above them. The units
  // stand in two further rows, because "Rendement annuel net" and its % do not share a line.
  const std::string h = "15,10,25,20,20,20,20,20,20/c,c,c,c,c,c,c,c,c";
  EXPECT_EQ(Cellules("THG/170/c"), (Lignes{{" "}}));
  EXPECT_EQ(Cellules("THG/" + h), (Lignes{{"Année", "Age", "Versements", "Frais", "Rendement", "Rendement",
                                           "Retraits", "Retraits", "Epargne"}}));
  EXPECT_EQ(Cellules("TMG/" + h), (Lignes{{" ", " ", " ", "%", "annuel", "annuel net", " ", "nets", " "},
                                          {" ", " ", " ", " ", "%", "%", " ", " ", " "}}));
}

// The rental studies print the comparison only when the job holds its
// yearly rows, the oldest study too: without them it would print a heading
// over no row and a blank net amount.
TEST_F(OlderComparison, PrintedOnlyWithItsYearlyRows) {
  // The result row is there but no yearly row is. Both classes have to leave the whole chapter
  // out, title included.
  const std::string contrat = "  IWPARAMVLIB 7 0 | 010000013,0,0,0,1\n";
  Etude<Timp_SimAcquisImmoNv>("IMPVELMOR", contrat, kComparatifsClasses[0].flags);
  EXPECT_TRUE(Elements("Titre").empty());
  Etude<Timp_SimAcquisImmo>("IMPVELMIR", contrat, kComparatifsClasses[2].flags);
  EXPECT_TRUE(Elements("Titre").empty());
  EXPECT_TRUE(Totaux().empty());
  EXPECT_FALSE(ContientTexteJoint("le montant net d'impôt serait de : ."));
}

// Each class on its producer's rows through its result chapters, then the
// comparison on the fixture's contract.
TEST_F(OlderResultChapters, GoldenPagesFromTheProducers) {
  struct Cas {
    const char* dump;
    const char* code;
    const char* flags;
    const char* golden;
    // A second dump loaded after the first one; cases that leave it out get nullptr, and the loop
    // skips it.
    const char* suite = nullptr;
  };
  // The two N switch off the divider and the parameters chapter, and each result chapter after
  // them is on. The last study has one more, hence its extra O.
  const Cas cas[] = {
      // The study's parameters, then its result rows, dumped apart.
      {"realestate/golden/pinel_study_g52.txt", "IMPVELMOR", "IMPVELMOR,1,N,N,O,O,O,O,O", "results_velmor",
       "realestate/golden/pinel_study_g52_taxation.txt"},
      {"realestate/golden/pinel_study_rf.txt", "IMPVELMORRF", "IMPVELMORRF,1,N,N,O,O,O,O,O",
       "results_velmorrf"},
      {"realestate/golden/oldest_study.txt", "IMPVELMIR", "IMPVELMIR,1,N,N,O,O,O,O,O", "results_velmir"},
      {"furnished/golden/lmp_bernard.txt", "IMPSIMLMP", "IMPSIMLMP,1,N,N,O,O,O,O,O", "results_simlmp"},
      {"furnished/golden/censi_bouvard_annecy.txt", "IMPSIMNLMP", "IMPSIMNLMP,1,N,N,O,O,O,O,O,O",
       "results_simnlmp"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code);
    Recommence();
    Charge(testing::kFoyerDupont);
    ChargeDumpSimulation(c.dump);
    if (c.suite) ChargeDumpSimulation(c.suite);
    // The producers of these studies write no comparison: the contract's
    // rows are the fixture's.
    Charge("rows\n" + ComparatifJob("N,N,O", "152340.4,3.215,2.9,1"));
    // Here the class is chosen by its print code in the older family, where the other tests of
    // this file name it themselves.
    ImprimeParCode(c.code, c.flags, testing::Famille::Ancienne);
    testing::CompareAvecGolden(
        std::string("tests/reports/older/realestate/golden/") + c.golden + ".pages.txt", Pages());
    // Each chart's script line by line, in drawing order, read in UTF-8.
    std::string graphes;
    for (size_t k = 0; k < trace.scripts.size(); ++k) {
      graphes += "== chart " + std::to_string(k + 1) + "\n";
      // A script line is passed through DrawnText with the font's name, so the golden file holds
      // the characters as they are drawn.
      for (const std::string& l : trace.scripts[k]) graphes += DrawnText("Arial", l) + "\n";
    }
    testing::CompareAvecGolden(
        std::string("tests/reports/older/realestate/golden/") + c.golden + ".charts.txt", graphes);
    EcritPdf(std::string("older_") + c.golden);
  }
}

}  // namespace
}  // namespace velmora
