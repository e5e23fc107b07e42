// The retirement chapter of the wealth review: each person's pension table,
// sentences and chart, the household's summary with the survivors' pensions,
// and the career reconstitution from the pension engine's records.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/household/client_detail.h"
#include "foundation/text/wording.h"
#include "platform/text_encoding.h"
#include "reports/current/products/retirement_report.h"
#include "reports/current/products/page_text.h"
#include "reports/older/wealth_review/retirement_report.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

// Jean (retiring at 62) and Marie DUPONT (at 64); `lettre` the household's
// status.
std::string FoyerRetraite(const std::string& lettre) {
  // Both persons are written whatever the letter, so a case that expects no partner in the output
  // tests the report's own choice and not an absence of data. Field 13 carries the letter on both
  // records and must be the same on each. Field 20 is the retirement age quoted in the sentences.
  return "records CLIENT\n  record\n    1 = DU\n    2 = 000001\n    3 = 1\n    4 = DUPONT\n"
         "    6 = Jean\n    13 = " + lettre + "\n    14 = 1\n    20 = 62\n"
         "  record\n    1 = DU\n    2 = 000001\n    3 = 2\n    4 = DUPONT\n"
         "    6 = Marie\n    13 = " + lettre + "\n    14 = 2\n    20 = 64\n";
}

// The values of category k (from 0) of a pension chart, as written.
std::vector<std::string> CategorieRetraite(const std::vector<std::string>& script, size_t k) {
  // The chart script is flat: its values run category after category, one per series in each. With
  // 6 series, category 1 is therefore values 6 to 11. The number of series is counted from the
  // script because it varies with the household.
  size_t series = 0;
  std::vector<std::string> valeurs;
  for (const std::string& l : script) {
    if (l.rfind("#SERIES=", 0) == 0) ++series;
    if (l.rfind("#VALEURS=", 0) == 0) valeurs.push_back(l.substr(l.find(' ') + 1));
  }
  // A script too short for category k gives an empty vector, so a comparison fails cleanly and the
  // iterators below never pass the end.
  if (series == 0 || valeurs.size() < (k + 1) * series) return {};
  return {valeurs.begin() + static_cast<long>(k * series),
          valeurs.begin() + static_cast<long>((k + 1) * series)};
}

// Searching backwards from position 0 can only match at the start of the line, which makes this a
// prefix count. The same text further along a line, as inside a label, is not counted.
size_t LignesCommencant(const std::vector<std::string>& script, const std::string& debut) {
  return static_cast<size_t>(std::count_if(script.begin(), script.end(), [&](const std::string& l) {
    return l.rfind(debut, 0) == 0;
  }));
}

// A test sets `lignes`, and `avant` if it needs one, calls Lance, then reads what was printed
// through the harness's trace, outline entries and pages. A test may call Lance several times, and
// what it reads afterwards belongs to the last run.
class RetirementReport : public testing::ReportHarness {
 protected:
  // The marital situation and the display currency are globals that outlive the fixture. Without
  // this reset, a case in francs or with a married couple would change the tests that run after
  // it.
  void TearDown() override {
    SituationCouple = 0;
    ReinitialiseDeviseCourante();
    testing::ReportHarness::TearDown();
  }
  // The current layout is the default, and a test of the older one names Timp_retraite. As the
  // cases use them, the flags after "IMPRETRA,1" ask in order for the divider, the career, the
  // client's estimate, the partner's estimate and the summary. `fin` holds further "records"
  // sections and may be empty.
  template <class Rapport = Timp_retraite_V2>
  void Lance(const std::string& flags, const std::string& lettre, const std::string& fin) {
    Recommence();
    // Each case brings its own household and career.
    SupprimeParPrefixe("CLIENT", "CODCLI", "DU");
    SupprimeParPrefixe("PERIOCLI", "CODCLISOCPER", "DU");
    // The profession rights and labels go with the household, otherwise a run would add to the
    // careers of the previous one. The labels are cleared by the first two characters of their
    // code, so a new case should take codes starting with 10 or 20 to have them removed here.
    SupprimeParPrefixe("PROFCLI", "CODCLISOCPROF", "DU");
    for (const char* p : {"10", "20"}) SupprimeParPrefixe("PROFES", "CODPROF", p);
    // The order matters: `fin` has to come before "rows" because it opens its own "records"
    // sections, while `lignes` is appended to the rows already begun by the flags.
    Charge(FoyerRetraite(lettre) + fin + "\nrows\n  IWTYPIMP 0 0 | " + flags + "\n" + lignes);
    // The letter reaches the report twice, in the client records and as this global number.
    // Letters other than M, P and N, such as C, U or an empty one, all give 0.
    SituationCouple = lettre == "M" ? 1 : lettre == "P" ? 2 : lettre == "N" ? 3 : 0;
    // The hook runs once the data are loaded and the situation is set, just before printing, so
    // what it changes is what the report sees.
    if (avant) avant();
    Imprime<Rapport>("IMPRETRA");
  }
  std::string TexteSuiviRetraite() const { return testing::TexteSuiviPages(Pages()); }
  // This finds a sentence anywhere in the running text, even inside a longer one. The expected
  // text is converted because the pages are compared in UTF-8. For an amount, which could be part
  // of a larger one, use FoisRetraite.
  bool MontreRetraite(const std::string& texte) const {
    return TexteSuiviRetraite().find(Cp1252ToUtf8(texte)) != std::string::npos;
  }
  // How many texts drawn are exactly this one.
  size_t FoisRetraite(const std::string& texte) const {
    // The leading bar and the closing newline tie the match to a whole drawn text: "100 €" is not
    // found in "5 100 €", nor "-   Métier 1" in "-   Métier 10".
    const std::string t = Pages(), u = "| " + Cp1252ToUtf8(texte) + "\n";
    size_t n = 0;
    for (size_t p = t.find(u); p != std::string::npos; p = t.find(u, p + 1)) ++n;
    return n;
  }

  // Rows of the report's work tables, each ending in a newline. The value stays from one Lance to
  // the next, so each case assigns it again.
  std::string lignes;
  // An optional step for what the loaded data cannot express, such as the currency or an altered
  // designation. Once set, it runs at each later Lance of the same test.
  std::function<void()> avant;
};

// ---- Estimated pension of one person -------------------------------------

TEST_F(RetirementReport, SeveralRecordsOfOneSchemeAddUp) {
  // The first number after the table name is the scheme. Scheme 1 comes twice and must add up to
  // 12 000, 7 000 and 6 000. Scheme 9 has no line in the table, and its 99 999 must not reach the
  // total either.
  lignes =
      "  IWRETRA1 1 0 | 10000,6000,5000\n"
      "  IWRETRA1 1 0 | 2000,1000,1000\n"
      "  IWRETRA1 2 0 | 0,5000,3000\n"
      "  IWRETRA1 3 0 | 8000,0,0\n"
      "  IWRETRA1 9 0 | 99999,0,0\n";
  Lance("IMPRETRA,1,N,N,O", "M", "");
  // The table has four scheme lines in alternating styles, printed even when empty, hence two of
  // each style here.
  const auto base = trace.RangeesDeStyle("STYLE2");
  ASSERT_EQ(base.size(), 2u);
  // The two kinds of ratio have different bases. The first is the scheme's share of all pensions,
  // 12 000 / 20 000 = 60 %. The others set a reversion against the pension of its own line: 7 000
  // / 12 000 gives 58 % and 6 000 / 12 000 gives 50 %.
  EXPECT_EQ(base[0].cellules,
            (std::vector<std::string>{"Régime(s) de base", "12 000", " 60 %     ", "7 000",
                                      " 58 %     ", "6 000", " 50 %     "}));
  // No pension: its reversion shows without any ratio.
  const auto complementaire = trace.RangeesDeStyle("STYLE1");
  ASSERT_EQ(complementaire.size(), 2u);
  EXPECT_EQ(complementaire[0].cellules,
            (std::vector<std::string>{"Régime(s) complémentaire(s)", "", "", "5 000", "", "3 000",
                                      ""}));
  const auto total = trace.RangeesDeStyle("FMG");
  ASSERT_EQ(total.size(), 1u);
  // The total adds the three known schemes: 12 000 + 0 + 8 000 = 20 000, and reversions of 7 000 +
  // 5 000 = 12 000 and 6 000 + 3 000 = 9 000. Their ratios are taken on the 20 000.
  EXPECT_EQ(total[0].cellules,
            (std::vector<std::string>{"Total retraites", "20 000", "100 %     ", "12 000",
                                      " 60 %     ", "9 000", " 45 %     "}));
  ASSERT_EQ(trace.scripts.size(), 1u);
  // Category 1 is the estimated pension, with each scheme in the series of its own number: scheme
  // 1 at index 1 and scheme 3 at index 3. Index 0 is kept for the income.
  EXPECT_EQ(CategorieRetraite(trace.scripts[0], 1),
            (std::vector<std::string>{"0", "12000", "0", "8000", "0", "0"}));
  EcritPdf("retirement_estimate");
}

TEST_F(RetirementReport, SentencesFollowTheirOwnValues) {
  const std::string pensions = "  IWRETRA1 1 0 | 10000,6000,5000\n";
  // `revenu` governs two sentences, the income and the share of it that the pension covers. The
  // figures of the first case agree with each other: 10 000 is 25 % of 40 000, 28 000 is 70 %, and
  // 18 000 is the difference.
  struct Cas {
    const char* valeurs;
    bool revenu, souhait, complement;
  } cas[] = {
      {"  IWREVPROF1 0 0 | 40000\n  IWRAPESTI1 0 0 | 25\n  IWRAPSOUH1 0 0 | 70\n"
       "  IWRETSOUH1 0 0 | 28000\n  IWRETSUPP1 0 0 | 18000\n",
       true, true, true},
      // The wish at or below the estimate: no wish sentence, the rest stays.
      {"  IWREVPROF1 0 0 | 40000\n  IWRAPESTI1 0 0 | 25\n  IWRAPSOUH1 0 0 | 25\n"
       "  IWRETSUPP1 0 0 | 500\n",
       true, false, true},
      {"", false, false, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.valeurs);
    lignes = pensions + c.valeurs;
    Lance("IMPRETRA,1,N,N,O", "M", "");
    // The sentence on the retirement age depends on the household record alone, so it is expected
    // even in the last case, which has no income rows.
    EXPECT_TRUE(MontreRetraite("Monsieur Jean DUPONT, vous avez l'intention de prendre votre "
                               "retraite à 62 ans."));
    EXPECT_EQ(MontreRetraite("Votre revenu annuel est de 40 000 €."), c.revenu);
    EXPECT_EQ(MontreRetraite("Votre retraite estimée correspond à 25 % de votre revenu "
                             "professionnel actuel."),
              c.revenu);
    EXPECT_EQ(MontreRetraite("Vous avez souhaité porter cette proportion à 70 %, ce qui correspond "
                             "à une retraite annuelle de 28 000 €."),
              c.souhait);
    EXPECT_EQ(MontreRetraite("Il est donc nécessaire de prévoir un revenu annuel complémentaire"),
              c.complement);
  }
}

// A person with no pension stored has nothing to estimate: no page, no
// outline entry, no line on the divider, which lists what follows it.
TEST_F(RetirementReport, WithoutPensionsTheEstimateIsNeitherPrintedNorListed) {
  // The 0.4 checks that an amount under half a euro counts as no pension. The income and
  // supplement rows are there to show that they do not bring the chapter back by themselves.
  lignes = "  IWRETRA1 1 0 | 0.4,0,0\n  IWREVPROF1 0 0 | 40000\n  IWRETSUPP1 0 0 | 500\n";
  for (const char* options : {"IMPRETRA,1,N,N,O", "IMPRETRA,1,O,O,O"}) {
    SCOPED_TRACE(options);
    Lance(options, "M", "");
    EXPECT_TRUE(trace.scripts.empty());
    EXPECT_FALSE(MontreRetraite("Votre revenu annuel"));
    for (const std::string& e : signets) EXPECT_EQ(e.find("Retraite estimée"), std::string::npos) << e;
    for (const std::string& e : trace.elements) EXPECT_EQ(e.find("Retraite estimée"), std::string::npos) << e;
  }
  // The divider still lists the career it prints.
  EXPECT_NE(std::find_if(trace.elements.begin(), trace.elements.end(),
                         [](const std::string& e) {
                           // The trace is that of the last run, the one with the divider and the
                           // career switched on.
                           return e.rfind("INTERCALAIRE|", 0) == 0 &&
                                  e.find("Reconstitution de carrière;") != std::string::npos;
                         }),
            trace.elements.end());
}

TEST_F(RetirementReport, TheChartDrawsACouplesReversionsOnly) {
  lignes = "  IWRETRA1 1 0 | 10000,6000,5000\n  IWRETRA1 4 0 | 3000,1500,1500\n"
           "  IWREVPROF1 0 0 | 40000\n  IWRETSUPP1 0 0 | -2500\n";
  // Outside a couple, the chart loses two series and two categories, those of the reversions. The
  // letter U counts as a couple here although its situation number is 0, the same as for C.
  struct Cas {
    const char* lettre;
    size_t series, categories;
    const char* dernier;
  } cas[] = {{"C", 4, 3, "#SERIES=#4 Revenu à prévoir"},
             {"", 4, 3, "#SERIES=#4 Revenu à prévoir"},
             {"U", 6, 5, "#SERIES=#6 Revenu à prévoir"},
             {"M", 6, 5, "#SERIES=#6 Revenu à prévoir"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.lettre);
    Lance("IMPRETRA,1,N,N,O", c.lettre, "");
    ASSERT_EQ(trace.scripts.size(), 1u);
    const std::vector<std::string>& g = trace.scripts[0];
    EXPECT_EQ(LignesCommencant(g, "#SERIES="), c.series);
    EXPECT_EQ(LignesCommencant(g, "#ETIQUETTES="), c.categories);
    // The six colours are written whatever the number of series, so this count does not follow
    // `c.series`.
    EXPECT_EQ(LignesCommencant(g, "#COULEURS="), 6u);
    // Each category must give a value for each series, zeros included: 4 x 3 = 12 or 6 x 5 = 30.
    // CategorieRetraite relies on this to cut the list.
    EXPECT_EQ(LignesCommencant(g, "#VALEURS="), c.series * c.categories);
    EXPECT_NE(std::find(g.begin(), g.end(), c.dernier), g.end());
    // The income wished in addition, drawn as its absolute value.
    const std::vector<std::string> souhait = CategorieRetraite(g, c.categories - 1);
    ASSERT_EQ(souhait.size(), c.series);
    EXPECT_EQ(souhait.back(), "2500");
    EXPECT_EQ(CategorieRetraite(g, 0).front(), "40000");
  }
  // The personal pension shows in the table of a single person.
  EXPECT_EQ(trace.RangeesDeStyle("STYLE1").back().cellules[1], "3 000");
}

TEST_F(RetirementReport, ThePartnersChapterReadsHerRowsAndAge) {
  lignes = "  IWRETRA1 1 0 | 10000,6000,5000\n  IWRETRA2 2 0 | 7000,0,0\n";
  Lance("IMPRETRA,1,N,N,O,O", "M", "");
  // The whole outline is compared, so an entry for the career or the summary, which the flags
  // leave out, would also fail.
  EXPECT_EQ(signets, (std::vector<std::string>{
                         "IMP_La retraite ", "Retraite estimée de Monsieur Jean DUPONT;IMPRETRA;2",
                         "Retraite estimée de Madame Marie DUPONT;IMPRETRA;3"}));
  EXPECT_TRUE(MontreRetraite("Madame Marie DUPONT, vous avez l'intention de prendre votre "
                             "retraite à 64 ans."));
  EXPECT_EQ(trace.CellulesDuChapitre("FMG", "Marie")[0][1], "7 000");
  // A free union: no chapter for the partner.
  Lance("IMPRETRA,1,N,N,O,O", "U", "");
  // Her rows and her flag are the same as in the first run, and only the letter has changed.
  EXPECT_EQ(signets.back(), "Retraite estimée de Monsieur Jean DUPONT;IMPRETRA;2");
}

// ---- Household summary ------------------------------------------------------

TEST_F(RetirementReport, SummaryPrintsFromAnyPensionOrSummaryRow) {
  // `imprime` stands for the table and the chart together. A row counts only if it holds an amount
  // and belongs to a line the summary knows.
  struct Cas {
    const char* lignes;
    bool imprime;
  } cas[] = {{"", false},
             {"  IWTABRETRA 1 0 | 0,0,0\n", false},
             // A situation the summary does not have counts for nothing.
             {"  IWTABRETRA 9 0 | 5000,5000,5000\n", false},
             {"  IWRETRA2 1 0 | 7000,0,0\n", true},
             // Incomes alone: no estimate to set them against, one line says so.
             {"  IWTABRETRA 1 0 | 40000,30000,70000\n", false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.lignes);
    lignes = c.lignes;
    Lance("IMPRETRA,1,N,N,N,N,O", "M", "");
    EXPECT_EQ(!trace.rangees.empty(), c.imprime);
    EXPECT_EQ(trace.scripts.size(), c.imprime ? 1u : 0u);
    // The expected value is read from the case itself: only the row of incomes contains "40000". A
    // new case with that figure would be expected to show the message too.
    EXPECT_EQ(MontreRetraite("Aucune estimation de retraite n'est enregistrée pour"),
              std::string(c.lignes).find("40000") != std::string::npos);
    // The summary keeps its outline entry in all these cases, even with neither table nor chart.
    EXPECT_EQ(signets.back(), "Synthèse des retraites;IMPRETRA;5");
  }
}

TEST_F(RetirementReport, SummarySentenceNeedsAGapAboveOneHundred) {
  // The sentence compares the last values of rows 7 and 8, and the gap counts in both directions.
  // Against -20 000, both -19 900 and -20 100 are exactly 100 away and stay silent, while -19 899
  // and -20 101 are 101 away and print.
  struct Cas {
    const char* souhaitee;
    bool phrase;
  } cas[] = {{"-19900", false}, {"-19899", true}, {"-20100", false}, {"-20101", true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.souhaitee);
    lignes = std::string("  IWRETRA1 1 0 | 10000,6000,5000\n  IWTABRETRA 7 0 | 0,0,-20000\n") +
             "  IWTABRETRA 8 0 | 0,0," + c.souhaitee + "\n";
    Lance("IMPRETRA,1,N,N,N,N,O", "M", "");
    EXPECT_EQ(MontreRetraite("La constitution du revenu annuel complémentaire a limité la perte "
                             "des revenus."),
              c.phrase);
  }
  // The differences print signed.
  EXPECT_EQ(trace.RangeesDeStyle("FMG")[0].cellules[3], "-20 000");
}

TEST_F(RetirementReport, SummaryChartShowsEachSurvivorsPension) {
  // Her two rows of scheme 1 must be added before any scenario is built: a pension of 9 000 and
  // reversions of 4 000 and 2 000.
  lignes =
      "  IWRETRA1 1 0 | 10000,6000,5000\n  IWRETRA2 1 0 | 8000,4000,2000\n"
      "  IWRETRA2 1 0 | 1000,0,0\n  IWREVPROF1 0 0 | 40000\n  IWREVPROF2 0 0 | 30000\n"
      "  IWRETSUPP1 0 0 | 1000\n  IWRETSUPP2 0 0 | 500\n";
  Lance("IMPRETRA,1,N,N,N,N,O", "M", "");
  ASSERT_EQ(trace.scripts.size(), 1u);
  const std::vector<std::string>& g = trace.scripts[0];
  // The couple's present incomes, 40 000 + 30 000.
  EXPECT_EQ(CategorieRetraite(g, 0), (std::vector<std::string>{"70000", "0", "0", "0", "0", "0"}));
  // Both pensions in one bar: 10 000 + 9 000.
  EXPECT_EQ(CategorieRetraite(g, 1),
            (std::vector<std::string>{"0", "19000", "0", "0", "0", "0"}));
  // The client dies: his reversion in retirement and her pension.
  EXPECT_EQ(CategorieRetraite(g, 2),
            (std::vector<std::string>{"0", "14000", "0", "0", "0", "0"}));
  // Now she dies: the third value of her rows, 2 000, is added to his pension of 10 000. Using the
  // second value, 4 000, would give 14 000.
  EXPECT_EQ(CategorieRetraite(g, 3),
            (std::vector<std::string>{"0", "12000", "0", "0", "0", "0"}));
  // The pensions as estimated, with both supplements, 1 000 + 500, in the last series.
  EXPECT_EQ(CategorieRetraite(g, 4),
            (std::vector<std::string>{"0", "19000", "0", "0", "0", "1500"}));
  // The labels are found by their distance from the end of the script, so a line added or removed
  // after them moves this window.
  EXPECT_EQ(std::vector<std::string>(g.end() - 12, g.end() - 7),
            (std::vector<std::string>{"#ETIQUETTES=Revenu actuel", "#ETIQUETTES=Retraite estimée",
                                      "#ETIQUETTES=DC Monsieur", "#ETIQUETTES=DC Madame",
                                      "#ETIQUETTES=Souhait retraite "}));
  EcritPdf("retirement_summary");
}

TEST_F(RetirementReport, InFrancsTheChartIsConvertedLikeTheTable) {
  lignes = "  IWRETRA1 1 0 | 1000,0,0\n  IWTABRETRA 2 0 | 1000,0,1000\n";
  avant = [] { FixeDevise("francs"); };
  Lance("IMPRETRA,1,N,N,N,N,O", "M", "");
  // At the fixed rate of 6.55957 francs to the euro, 1 000 gives 6 559.57, which rounds to 6 560.
  // The chart must show the same rounded amount as the table.
  EXPECT_EQ(trace.RangeesDeStyle("STYLE1")[0].cellules[1], "6 560");
  ASSERT_EQ(trace.scripts.size(), 1u);
  EXPECT_EQ(CategorieRetraite(trace.scripts[0], 1)[1], "6560");
}

TEST_F(RetirementReport, ChartLabelsKeepADesignationOnItsOwnLine) {
  lignes = "  IWRETRA1 1 0 | 10000,6000,5000\n";
  // A line of the script is an instruction, so a line break inside a designation would turn the
  // rest of it into a second one. Setting the designations in the hook puts them in place after
  // the load.
  avant = [] {
    DetailClientCourant->Civilite = "Monsieur\r\n#PARAMETRES=NOMGRAPHE=../x";
    DetailClientCourant->CiviliteConjoint = "Madame\x01\x7f";
  };
  Lance("IMPRETRA,1,N,N,N,N,O", "M", "");
  ASSERT_EQ(trace.scripts.size(), 1u);
  const std::vector<std::string>& g = trace.scripts[0];
  // The single line counted is the chart's own name parameter.
  EXPECT_EQ(LignesCommencant(g, "#PARAMETRES=NOMGRAPHE="), 1u);
  // The line break is dropped with nothing in its place, and the text after it stays as part of
  // the label.
  EXPECT_NE(std::find(g.begin(), g.end(), "#ETIQUETTES=DC Monsieur#PARAMETRES=NOMGRAPHE=../x"),
            g.end());
  EXPECT_NE(std::find(g.begin(), g.end(), "#ETIQUETTES=DC Madame"), g.end());
  for (const std::string& l : g) EXPECT_EQ(l.find_first_of("\r\n"), std::string::npos) << l;
}

// ---- Career reconstitution -------------------------------------------------

// A period of a profession for a person ("1" or "2").
std::string PeriodeCarriere(const std::string& personne, const std::string& profession,
                            const std::string& date) {
  // The key is the household code followed by the person's digit, the same key by which Lance
  // clears the table. Dates are written year, month, day without separators.
  return "  record\n    1 = DU000001" + personne + "\n    2 = " + profession + "\n    3 = " + date +
         "\n";
}
std::string DroitsCarriere(const std::string& personne, const std::string& profession,
                           const std::string& actif, const std::string& base,
                           const std::string& minoration) {
  // `base` is a pair in one field, the acquired then the foreseeable amount separated by a space.
  // `actif` tells whether the profession is still practised.
  return "  record\n    1 = DU000001" + personne + "\n    2 = " + profession + "\n    3 = " +
         actif + "\n    6 = " + base + "\n    7 = " + minoration + "\n";
}
std::string MetierCarriere(const std::string& profession, const std::string& libelle) {
  // A label's code is stored in two fields, so "10001" becomes "10" and "001". The periods and
  // rights carry the five characters whole, and the two forms must match for the label to be
  // found.
  return "  record\n    1 = " + profession.substr(0, 2) + "\n    2 = " + profession.substr(2) +
         "\n    3 = \"" + libelle + "\"\n";
}

TEST_F(RetirementReport, CareerListsEachProfessionOnceWithItsRights) {
  struct Cas {
    const char* base;  // acquired and foreseeable of the current profession
    // The warning starts when the foreseeable part reaches 40 % of the whole. With 5 000 + 4 000 +
    // 1 000 = 10 000, the limit is exactly 4 000 and the sentence prints. One euro more acquired
    // raises it to 4 000.40 and the sentence goes.
    bool avertissement;
  } cas[] = {{"5000 4000", true}, {"5001 4000", false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.base);
    const std::string fin =
        "records PERIOCLI\n" + PeriodeCarriere("1", "10001", "19900101") +
        PeriodeCarriere("1", "10002", "19950101") + PeriodeCarriere("1", "10001", "20000101") +
        "records PROFCLI\n" + DroitsCarriere("1", "10001", "o", c.base, "500") +
        DroitsCarriere("1", "10002", "N", "1500 0", "500") + "records PROFES\n" +
        MetierCarriere("10001", "Salarié du privé") + MetierCarriere("10002", "Artisan");
    lignes = "";
    Lance("IMPRETRA,1,N,O", "M", fin);
    EXPECT_EQ(FoisRetraite("-   Salarié du privé"), 1u) << Pages();
    EXPECT_EQ(FoisRetraite("-   Artisan"), 1u);
    // The ended profession shows one net amount, 1 500 - 500. Only the current one is broken down
    // into acquired, foreseeable and reductions, which is why each of those headings is expected
    // once.
    EXPECT_EQ(FoisRetraite("1 000 €"), 1u);
    EXPECT_EQ(FoisRetraite("-  Retraite acquise"), 1u);
    EXPECT_EQ(FoisRetraite("-  Retraite prévisible"), 1u);
    EXPECT_EQ(FoisRetraite("4 000 €"), 1u);
    EXPECT_EQ(FoisRetraite("-  Minorations"), 1u);
    EXPECT_EQ(FoisRetraite("-500 €"), 1u);
    EXPECT_EQ(FoisRetraite("-  Majorations"), 0u);
    EXPECT_EQ(FoisRetraite("-   Cumul des régimes"), 1u);
    EXPECT_EQ(MontreRetraite("Une part importante de votre retraite reste encore à constituer"),
              c.avertissement);
    // The salaried profession comes first: its first period is the older.
    const std::string t = TexteSuiviRetraite();
    EXPECT_LT(t.find(Cp1252ToUtf8("Salarié du privé")), t.find("Artisan"));
  }
  EcritPdf("retirement_career");
}

TEST_F(RetirementReport, CareerWithoutPeriodsIsItsPreambleOnly) {
  lignes = "";
  Lance("IMPRETRA,1,N,O", "M", "");
  EXPECT_TRUE(MontreRetraite("Préambule"));
  EXPECT_FALSE(MontreRetraite("Au cours de vos différentes activités"));
  EXPECT_EQ(signets.back(), "Reconstitution de carrière;IMPRETRA;2");
}

TEST_F(RetirementReport, CareerListsThePartnerOfAMarriedHouseholdOnly) {
  const std::string fin = "records PERIOCLI\n" + PeriodeCarriere("1", "10001", "19900101") +
                          PeriodeCarriere("2", "10002", "19950101") + "records PROFCLI\n" +
                          DroitsCarriere("1", "10001", "N", "1000 0", "0") +
                          DroitsCarriere("2", "10002", "N", "2000 0", "0") + "records PROFES\n" +
                          MetierCarriere("10001", "Salarié") + MetierCarriere("10002", "Artisan");
  // The partner's periods and rights are loaded for all three letters, so only the household's
  // status can keep her profession out.
  for (const char* lettre : {"M", "U", "C"}) {
    SCOPED_TRACE(lettre);
    lignes = "";
    Lance("IMPRETRA,1,N,O", lettre, fin);
    EXPECT_EQ(FoisRetraite("-   Salarié"), 1u);
    EXPECT_EQ(FoisRetraite("-   Artisan"), std::string(lettre) == "M" ? 1u : 0u);
  }
}

TEST_F(RetirementReport, ALongCareerListsEveryProfession) {
  std::string periodes = "records PERIOCLI\n", droits = "records PROFCLI\n",
              metiers = "records PROFES\n";
  for (int i = 1; i <= 53; ++i) {
    // The padding keeps the code at five characters, from 20001 to 20053, which MetierCarriere
    // needs for its split. The prefix 20 is one that Lance clears.
    const std::string code = "20" + std::string(i < 10 ? "00" : "0") + std::to_string(i);
    periodes += PeriodeCarriere("1", code, std::to_string(1960 + i) + "0101");
    droits += DroitsCarriere("1", code, "N", "100 0", "0");
    metiers += MetierCarriere(code, "Métier " + std::to_string(i));
  }
  lignes = "";
  Lance("IMPRETRA,1,N,O", "M", periodes + droits + metiers);
  EXPECT_EQ(FoisRetraite("-   Métier 1"), 1u);
  EXPECT_EQ(FoisRetraite("-   Métier 53"), 1u);
  // One amount for each profession, then their sum, 53 x 100 = 5 300, printed once although the
  // list runs over more than one page.
  EXPECT_EQ(FoisRetraite("100 €"), 53u);
  EXPECT_EQ(FoisRetraite("5 300 €"), 1u);
  EXPECT_GE(canevas.Pages().size(), 2u);
}

// The demo household's profession rows (basic, complementary and
// supplementary tiers as [acquired, future]), one period each: both layouts
// add the tiers the same way.
TEST_F(RetirementReport, CareerOfTheDemoHouseholdsProfessionRowsInBothLayouts) {
  auto droits = [](const std::string& personne, const std::string& profession,
                   const std::string& base, const std::string& complementaire, const std::string& supp) {
    return "  record\n    1 = DU000001" + personne + "\n    2 = " + profession +
           "\n    3 = O\n    6 = " + base + "\n    12 = " + complementaire + "\n    22 = " + supp + "\n";
  };
  const std::string fin = "records PERIOCLI\n" + PeriodeCarriere("1", "01002", "19950901") +
                          PeriodeCarriere("2", "05002", "19990101") + "records PROFCLI\n" +
                          droits("1", "01002", "9000 11000", "6000 8000", "0 0") +
                          droits("2", "05002", "3000 4000", "6000 9000", "1500 2500") +
                          "records PROFES\n" + MetierCarriere("01002", "Cadre du privé") +
                          MetierCarriere("05002", "Pharmacien");
  for (bool ancienne : {false, true}) {
    SCOPED_TRACE(ancienne ? "older" : "current");
    lignes = "";
    if (ancienne)
      Lance<Timp_retraite>("IMPRETRA,1,N,O", "M", fin);
    else
      Lance("IMPRETRA,1,N,O", "M", fin);
    // For the first person, 9 000 + 6 000 = 15 000 acquired, 11 000 + 8 000 = 19 000 foreseeable,
    // 34 000 in all. For the second, with a third tier, 3 000 + 6 000 + 1 500 = 10 500, 4 000 + 9
    // 000 + 2 500 = 15 500, and 26 000.
    for (const char* montant : {"15 000 €", "19 000 €", "34 000 €", "10 500 €", "15 500 €",
                                "26 000 €"})
      EXPECT_EQ(FoisRetraite(montant), 1u) << montant;
    // 0.4 x 34 000 = 13 600 <= 19 000 and 0.4 x 26 000 = 10 400 <= 15 500.
    const std::string t = TexteSuiviRetraite(),
                      phrase = Cp1252ToUtf8("Une part importante de votre retraite");
    // Both persons are over the limit, so the sentence must appear twice. The second search starts
    // just after the first match.
    const size_t premiere = t.find(phrase);
    ASSERT_NE(premiere, std::string::npos);
    EXPECT_NE(t.find(phrase, premiere + 1), std::string::npos);
  }
}

// ---- The older layout's row --------------------------------------------------

TEST_F(RetirementReport, OlderLayoutSinglePersonHasHerChapterAndTheTablesFourGroupsCharted) {
  lignes = "  IWRETRA1 1 0 | 10000,6000,5000\n  IWRETRA1 4 0 | 3000,1500,1500\n"
           "  IWRETRA2 1 0 | 8000,4000,4000\n"
           "  IWREVPROF1 0 0 | 40000\n  IWRETSUPP1 0 0 | -2500\n";
  struct Cas {
    const char* lettre;
    size_t chapitres, categories;
  } cas[] = {{"C", 1, 3}, {"U", 1, 3}, {"N", 3, 5}, {"M", 3, 5}};
  // Here U is treated like a single person, unlike in the current layout's chart, and N like a
  // married couple. The three chapters are his estimate, hers and the summary.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.lettre);
    Lance<Timp_retraite>("IMPRETRA,1,N,N,O,O,O", c.lettre, "");
    ASSERT_FALSE(signets.empty());
    EXPECT_EQ(signets.front(), "IMP_La retraite ");
    EXPECT_EQ(signets[1], "Retraite estimée de Monsieur Jean DUPONT;IMPRETRA;2");
    const bool couple = c.chapitres > 1;
    EXPECT_EQ(std::count(signets.begin(), signets.end(),
                         "Retraite estimée de Madame Marie DUPONT;IMPRETRA;3"),
              couple ? 1 : 0);
    EXPECT_EQ(std::count(signets.begin(), signets.end(), "Synthèse des retraites;IMPRETRA;5") > 0,
              couple);
    ASSERT_FALSE(trace.scripts.empty());
    const std::vector<std::string>& g = trace.scripts[0];
    // The older chart keeps its six series for a single person too, and only the categories of the
    // reversions go.
    EXPECT_EQ(LignesCommencant(g, "#SERIES="), 6u);
    EXPECT_EQ(LignesCommencant(g, "#ETIQUETTES="), c.categories);
    // The first script is Jean's chart: scheme 1 at index 1 and the personal pension, scheme 4, at
    // index 4.
    EXPECT_EQ(CategorieRetraite(g, 1), (std::vector<std::string>{"0", "10000", "0", "0", "3000", "0"}));
    // A negative income still to provide: no bold sentence, its bar drawn.
    EXPECT_EQ(CategorieRetraite(g, c.categories - 1).back(), "2500");
    EXPECT_FALSE(MontreRetraite("Il est donc nécessaire"));
    // The pension tables' bands in the Talmo edition only; the summary's
    // in every edition.
    EXPECT_EQ(trace.RangeesDeStyle("TBGC").size(), couple ? 1u : 0u);
    EXPECT_EQ(trace.RangeesDeStyle("EFHC").size(), couple ? 1u : 0u);
  }
}

// Pierre, a profession still practised, and Sophie: the acquired and the
// foreseeable rights added over each person's professions, a reduction
// belonging to the foreseeable part.
TEST_F(RetirementReport, OlderLayoutCareerFoldsReductionsIntoTheForeseeableRights) {
  const std::string fin = "records PERIOCLI\n" + PeriodeCarriere("1", "10001", "19900101") +
                          PeriodeCarriere("1", "10002", "19950101") +
                          PeriodeCarriere("1", "10001", "20000101") + "records PROFCLI\n" +
                          DroitsCarriere("1", "10001", "o", "30000 10500", "500") +
                          DroitsCarriere("1", "10002", "N", "1500 0", "0") + "records PROFES\n" +
                          MetierCarriere("10001", "Salarié du privé") +
                          MetierCarriere("10002", "Artisan");
  lignes = "";
  Lance<Timp_retraite>("IMPRETRA,1,N,O", "M", fin);
  EXPECT_EQ(FoisRetraite("-   Salarié du privé"), 1u) << Pages();
  EXPECT_EQ(FoisRetraite("-   Artisan"), 1u);
  EXPECT_EQ(FoisRetraite("30 000 €"), 1u);
  // The reduction is taken off the foreseeable rights, 10 500 - 500. It therefore has no line of
  // its own, whereas the current layout prints it separately.
  EXPECT_EQ(FoisRetraite("10 000 €"), 1u);
  EXPECT_EQ(FoisRetraite("-  Minorations"), 0u);
  // 30 000 + 10 000 + 1 500; 10 000 is under 40 % of 41 500.
  EXPECT_EQ(FoisRetraite("41 500 €"), 1u);
  EXPECT_FALSE(MontreRetraite("Une part importante de votre retraite reste encore à constituer"));
  EXPECT_EQ(signets.back(), "Reconstitution de carrière;IMPRETRA;2");
}

TEST_F(RetirementReport, OlderLayoutInFrancsAndTheSummarysSentence) {
  struct Cas {
    const char* souhaitee;
    bool phrase;
  } cas[] = {{"-19950", false}, {"-15000", true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.souhaitee);
    lignes = std::string("  IWRETRA1 1 0 | 1000,0,0\n  IWREVPROF1 0 0 | 1000\n"
                         "  IWTABRETRA 2 0 | 1000,0,1000\n  IWTABRETRA 7 0 | 0,0,-20000\n"
                         "  IWTABRETRA 8 0 | 0,0,") + c.souhaitee + "\n";
    avant = [] { FixeDevise("francs"); };
    Lance<Timp_retraite>("IMPRETRA,1,N,N,O,N,O", "M", "");
    EXPECT_EQ(trace.RangeesDeStyle("STYLE2")[0].cellules[1], "6 560");
    EXPECT_TRUE(MontreRetraite("Votre revenu annuel est de 6 560 Frs."));
    // Jean's estimate and the summary each draw a chart, and both must be converted.
    ASSERT_EQ(trace.scripts.size(), 2u);
    for (const std::vector<std::string>& g : trace.scripts)
      EXPECT_EQ(CategorieRetraite(g, 1)[1], "6560");
    EXPECT_EQ(MontreRetraite("La constitution du revenu annuel complémentaire a limité la perte "
                             "des revenus."),
              c.phrase);
  }
}

}  // namespace
}  // namespace velmora
