#include "print_check/ledger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace velmora::print_check {
namespace {

// Ledgers and page texts are UTF-8; the sources' literals are not.
const std::string kEuro = "\xE2\x82\xAC";
const std::string kMinus = "\xE2\x88\x92";
const std::string kNbsp = "\xC2\xA0";
const std::string kNarrowNbsp = "\xE2\x80\xAF";

TEST(Evaluate, FollowsPrecedenceAndTheFunctions) {
  const std::map<std::string, double> names = {{"loyer", 26000}, {"duree", 20}, {"taux", 0.172}};
  const struct {
    const char* expression;
    double value;
  } cases[] = {
      {"2 + 3 * 4", 14},
      {"(2 + 3) * 4", 20},
      {"10 - 4 - 3", 3},
      {"12 / 4 / 3", 1},
      {"-2 ^ 2", -4},
      {"2 ^ 3 ^ 2", 512},
      {"2 ^ -1", 0.5},
      {"- -3", 3},
      {"1 + 2 < 4", 1},
      {"2 * 3 >= 7", 0},
      {"3 <= 3", 1},
      {"3 > 3", 0},
      {"1 + 1 == 2", 1},
      {"2 != 2", 0},
      {"loyer * (duree + 1)", 546000},
      {"round(loyer * taux)", 4472},
      {"round(2.5)", 3},
      {"round(-2.5)", -3},
      {"round(-2.4)", -2},
      {"round(8.3249, 2)", 8.32},
      {"round(1234.5, -2)", 1200},
      {"round(2.675 * 100)", 268},  // 267.49999999999997 in doubles: a half all the same
      {"round(0.1 * 3, 1)", 0.3},
      {"floor(-1.5)", -2},
      {"ceil(-1.5)", -1},
      {"ceil(1.2)", 2},
      {"trunc(-1.7)", -1},
      {"abs(0 - 307)", 307},
      {"min(3, 1, 2)", 1},
      {"max(0, loyer - 30000)", 0},
      {"if(duree > 15, 1, 2)", 1},
      {"if(0, 1 / 0, 5)", 5},  // the branch not taken is not evaluated
      {"sum(i, 1, 4, i ^ 2)", 30},
      {"sum(i, 1, 3, sum(j, 1, i, j))", 10},
      {"sum(i, 3, 2, i)", 0},
      {"sum(a, 1, duree, loyer * 1.01 ^ (a - 1))", 26000 * (std::pow(1.01, 20) - 1) / 0.01},
      {"sum(i, 1, 2, i) + sum(i, 1, 3, i)", 9},
      {"\xE2\x88\x92 5 + 2", -3},
      {".5 + 0.25", 0.75},
  };
  for (const auto& c : cases) {
    double value = 0;
    std::string error;
    ASSERT_TRUE(Evaluate(c.expression, names, &value, &error)) << c.expression << ": " << error;
    EXPECT_NEAR(value, c.value, 1e-9 * std::max(1.0, std::fabs(c.value))) << c.expression;
  }
}

TEST(Evaluate, RefusesWhatDoesNotReadOrHasNoValue) {
  const std::map<std::string, double> names = {{"loyer", 26000}};
  const struct {
    const char* expression;
    const char* error;
  } cases[] = {
      {"", "empty expression"},
      {"2 +", "bad syntax at the end"},
      {"2 3", "bad syntax at \"3\""},
      {"(2 + 3", "')' expected at the end"},
      {"3 = 3", "bad syntax at \"= 3\""},
      {"1.2.3", "bad number at \"1.2.3\""},
      {"26 000", "bad syntax at \"000\""},
      {"loyers * 12", "unknown name \"loyers\" at \"loyers * 12\""},
      {"racine(4)", "unknown function \"racine\""},
      {"round(1, 2, 3)", "round takes 1 or 2 arguments, not 3"},
      {"if(1, 2)", "if takes 3 arguments, not 2"},
      {"min()", "min takes 1 or more arguments, not 0"},
      {"sum(i, 1, 3)", "',' expected at \")\""},
      {"sum(i, 1, 3, i, 4)", "sum takes 4 arguments"},
      {"sum(2, 1, 3, 4)", "sum's first argument is the name of its index"},
      {"sum(loyer, 1, 3, loyer)", "sum's index \"loyer\" is already a name"},
      {"sum(i, 1, 2, sum(i, 1, 2, i))", "sum's index \"i\" is already a name"},
      {"sum(i, 1, 3, i) + i", "unknown name \"i\""},
      {"sum(i, 1, i, 2)", "unknown name \"i\""},
      {"sum(i, 1, 2.5, i)", "sum's last bound must be a whole number, not 2.5"},
      {"round(1.5, 0.5)", "round's decimals must be a whole number"},
      {"round(1.5, 1e3)", "bad number"},
      {"round(1.5, 10 ^ 10)", "round's decimals must lie between -15 and 15"},
      {"loyer / (2 - 2)", "division by zero"},
      {"(0 - 8) ^ 0.5", "the value is not a number"},
      {"10 ^ 400", "the value is not a number"},
  };
  for (const auto& c : cases) {
    double value = 0;
    std::string error;
    EXPECT_FALSE(Evaluate(c.expression, names, &value, &error)) << c.expression;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.expression << ": " << error;
  }
}

TEST(Evaluate, TellsTheNamesItReads) {
  const std::map<std::string, double> names = {{"a", 1}, {"b", 2}, {"c", 3}};
  std::set<std::string> used;
  double value = 0;
  std::string error;
  EXPECT_TRUE(Evaluate("a + sum(i, 1, 2, b * i)", names, &value, &error, &used));
  EXPECT_EQ(used, (std::set<std::string>{"a", "b"}));
}

TEST(ReadPrintedFigure, ReadsTheFormsTheStudiesPrint) {
  const struct {
    std::string text;
    double value;
    int decimals;
  } cases[] = {
      {"572 000 " + kEuro, 572000, 0},
      {"-307 " + kEuro, -307, 0},
      {kMinus + " 2 056", -2056, 0},
      {"- 2 056", -2056, 0},
      {kMinus + "2 056 " + kEuro, -2056, 0},
      {"8,32 %", 8.32, 2},
      {"8,32%", 8.32, 2},
      {"0,5 %", 0.5, 1},
      {"1 794", 1794, 0},
      {"0", 0, 0},
      {"26000", 26000, 0},
      {"12 345 678,90 " + kEuro, 12345678.90, 2},
      {"572" + kNbsp + "000" + kNbsp + kEuro, 572000, 0},
      {"1" + kNarrowNbsp + "794" + kNarrowNbsp + "%", 1794, 0},
      {"307" + kEuro, 307, 0},
      {"20 ans", 20, 0},
      {"116,67 euros", 116.67, 2},
  };
  for (const auto& c : cases) {
    PrintedFigure f;
    ASSERT_TRUE(ReadPrintedFigure(c.text, &f)) << c.text;
    EXPECT_DOUBLE_EQ(f.value, c.value) << c.text;
    EXPECT_EQ(f.decimals, c.decimals) << c.text;
  }
  for (const std::string& text : {std::string(""), kEuro, std::string("abc"), std::string("2.5"),
                                  std::string("12 34"), std::string("1 2345"), std::string("1,"),
                                  std::string("soit 307 ") + kEuro, std::string("1 794 / 2 000"),
                                  std::string("307euros"), std::string("- ")}) {
    PrintedFigure f;
    EXPECT_FALSE(ReadPrintedFigure(text, &f)) << text;
  }
}

// A made-up study of two pages and the same in a second layout, whose text
// spells its blanks and signs apart.
const std::map<std::string, std::string>& Texts() {
  static const std::map<std::string, std::string> texts = {
      {"etude.pdf",
       "   Synth\xC3\xA8se\n\n"
       "   Total des loyers                572 000 " + kEuro + "\n"
       "   Rentabilit\xC3\xA9 nette                8,32 %\n"
       "   Loyers   26 000 1 794\n"
       "\f"
       "   Effort mensuel\n\n"
       "                    -307 " + kEuro + "\n"
       "   Imp\xC3\xB4t total         23 794 " + kEuro + "\n"
       "   Plus-value nette\n"
       "   Ann\xC3\xA9" "e 2034       1 200\n"
       "\f"},
      {"etude-bis.pdf",
       "Total des loyers : 572" + kNbsp + "000" + kNbsp + kEuro + "\n"
       "Effort\xC2\xA0mensuel   " + kMinus + "307 " + kEuro + "\n\f"},
  };
  return texts;
}

// The failures of one ledger named t.ledger, as they are printed.
std::vector<std::string> Failures(const std::string& ledger) {
  std::vector<std::string> lines;
  for (const LedgerFailure& f : CheckLedgers({{"t.ledger", ledger}}, Texts()).failures)
    lines.push_back(FailureLine(f));
  return lines;
}

const std::string kHead =
    "# BERNARD, furnished letting\n"
    "family furnished\n"
    "set loyer = 26000 | LOCMEUBL.txt BERNARD 001 LOYER\n"
    "set annees = 22 | the rows of the study\n";  // a fig below is line 5

TEST(CheckLedgers, PassesFiguresPrintedByTheirLabel) {
  const std::string cases[] = {
      "fig etude.pdf p1 | Total des loyers | 572 000 " + kEuro + " | loyer * annees | arithmetic",
      // both layouts, blanks and minus spelt apart
      "fig etude.pdf p1, etude-bis.pdf p1 | Total des loyers | 572 000 " + kEuro +
          " | loyer * annees | arithmetic",
      "fig etude.pdf p2, etude-bis.pdf p1 | Effort mensuel | -307 " + kEuro +
          " | round(-3684 / 12) | arithmetic",
      "fig etude.pdf p1 | Rentabilit\xC3\xA9 nette | 8,32 % | 100 * 0.0832 | arithmetic",
      "fig etude.pdf p1 | Rentabilit\xC3\xA9    nette | 8,32 % | 8.3249 | arithmetic",
      // a figure after a single blank of the layout, and the one before it
      "fig etude.pdf p1 | Loyers | 1 794 | 1794 | arithmetic",
      "fig etude.pdf p1 | Loyers | 26 000 | loyer | arithmetic",
      // the label alone, its figure on the next line
      "fig etude.pdf p2 | Plus-value nette | 1 200 | 1200 | arithmetic",
  };
  for (const std::string& fig : cases) EXPECT_EQ(Failures(kHead + fig + "\n"), std::vector<std::string>{}) << fig;
  // Saved by an editor that marks its UTF-8 and ends lines with CR LF.
  std::string crlf = "\xEF\xBB\xBF";
  for (char c : kHead + cases[0] + "\n") crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(Failures(crlf), std::vector<std::string>{});
}

TEST(CheckLedgers, NamesEachPlantedFaultByLedgerLineAndPlace) {
  const struct {
    const char* what;
    std::string ledger;
    std::vector<std::string> failures;  // the start of each line printed
  } cases[] = {
      {"a wrong derivation",
       kHead + "fig etude.pdf p1 | Total des loyers | 572 000 " + kEuro + " | loyer * (annees - 1) | x\n",
       {"t.ledger:5: \"572 000 " + kEuro + "\" written, the derivation gives 546000"}},
      {"a rate rounded the wrong way",
       kHead + "fig etude.pdf p1 | Rentabilit\xC3\xA9 | 8,32 % | 8.325 | x\n",
       {"t.ledger:5: \"8,32 %\" written, the derivation gives 8.33 (8.325)"}},
      {"a figure missing from its page",
       kHead + "set cout = 563200 | x\nfig etude.pdf p1 | Total des loyers | 563 200 " + kEuro + " | cout | x\n",
       {"t.ledger:6: etude.pdf p1: \"563 200 " + kEuro +
        "\" is not by its label; the page prints \"Total des loyers 572 000 " + kEuro + "\""}},
      {"a figure on another page",
       kHead + "fig etude.pdf p2 | Total des loyers | 572 000 " + kEuro + " | loyer * annees | x\n",
       {"t.ledger:5: etude.pdf p2: label \"Total des loyers\" is not on the page (it is on p1); "
        "by this label the figure prints on p1"}},
      {"the tail of a longer number",
       kHead + "fig etude.pdf p2 | Imp\xC3\xB4t total | 3 794 " + kEuro + " | 3794 | x\n",
       {"t.ledger:5: etude.pdf p2: \"3 794 " + kEuro + "\" is not by its label; the page prints \"Imp"}},
      {"a figure's sign left out",
       kHead + "fig etude.pdf p2 | Effort mensuel | 307 " + kEuro + " | 307 | x\n",
       {"t.ledger:5: etude.pdf p2: \"307 " + kEuro +
        "\" is not by its label; the page prints \"Effort mensuel\" then \"-307 " + kEuro + "\""}},
      {"a label with another figure on the next line",
       kHead + "fig etude.pdf p2 | Plus-value nette | 200 | 200 | x\n",
       {"t.ledger:5: etude.pdf p2: \"200\" is not by its label; the page prints \"Plus-value nette\" then "
        "\"Ann\xC3\xA9" "e 2034 1 200\""}},
      {"a file not printed, a page the study lacks",
       kHead + "fig etude.pdf p1, autre.pdf p1, etude.pdf p3 | Total des loyers | 572 000 " + kEuro +
           " | loyer * annees | x\n",
       {"t.ledger:5: autre.pdf p1: not printed", "t.ledger:5: etude.pdf p3: the study has 2 pages"}},
      {"a syntax error with its line",
       kHead + "\n# next\nfig etude.pdf p1 | Total des loyers | 572 000 " + kEuro + " | loyer * | x\n",
       {"t.ledger:7: derivation: bad syntax at the end"}},
      {"an unknown name",
       kHead + "fig etude.pdf p1 | Total des loyers | 572 000 " + kEuro + " | loyers * annees | x\n",
       {"t.ledger:5: derivation: unknown name \"loyers\""}},
      {"a figure that does not read",
       kHead + "fig etude.pdf p1 | Total des loyers | 572.000 " + kEuro + " | loyer * annees | x\n",
       {"t.ledger:5: figure unparsable: \"572.000 " + kEuro + "\"",
        "t.ledger:5: etude.pdf p1: \"572.000 " + kEuro + "\" is not by its label"}},
      {"the family missing",
       "set loyer = 26000 | x\nfig etude.pdf p1 | Total des loyers | 572 000 " + kEuro + " | loyer * 22 | x\n",
       {"t.ledger:2: family missing"}},
      {"no line at all", "# nothing yet\n", {"t.ledger:1: family missing"}},
      {"a family after the figures",
       "fig etude.pdf p1 | Loyers | 26 000 | 26000 | x\nfamily sci\n",
       {"t.ledger:1: family missing", "t.ledger:2: family after the first fig"}},
      {"two families", kHead + "family sci\n", {"t.ledger:5: a second family"}},
      {"a name set twice", kHead + "set loyer = 1 | x\n", {"t.ledger:5: duplicate name \"loyer\""}},
      {"a name that is a function's", kHead + "set round = 1 | x\n", {"t.ledger:5: duplicate name: \"round\""}},
      {"a set without its source", kHead + "set taux = 0.172\n", {"t.ledger:5: bad syntax: set NAME = EXPR"}},
      {"a set that is not a name", kHead + "set 2x = 1 | x\n", {"t.ledger:5: bad syntax: \"2x\" is not a name"}},
      {"a fig short of a field", kHead + "fig etude.pdf p1 | Loyers | 26 000 | loyer\n",
       {"t.ledger:5: bad syntax: fig PLACES"}},
      {"a place without its page", kHead + "fig etude.pdf page 1 | Loyers | 26 000 | loyer | x\n",
       {"t.ledger:5: bad syntax: place \"etude.pdf page 1\""}},
      {"a line of no kind", kHead + "figure etude.pdf p1 | Loyers | 26 000 | loyer | x\n",
       {"t.ledger:5: bad syntax: a line is a comment (#), family, set or fig, not \"figure\""}},
      {"a name that failed, said where it failed",
       kHead + "set part = loyer / 0 | x\nfig etude.pdf p1 | Loyers | 26 000 | part * 2 | x\n",
       {"t.ledger:5: set part: division by zero", "t.ledger:6: derivation: \"part\" has no value (line 5)"}},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> failures = Failures(c.ledger);
    std::string shown;
    for (const std::string& f : failures) shown += f + "\n";
    ASSERT_EQ(failures.size(), c.failures.size()) << c.what << "\n" << shown;
    for (size_t i = 0; i < failures.size(); ++i)
      EXPECT_EQ(failures[i].substr(0, c.failures[i].size()), c.failures[i]) << c.what << "\n" << shown;
  }
}

TEST(CheckLedgers, CountsLedgersAndFiguresByFamily) {
  const std::string fig = "fig etude.pdf p1 | Loyers | 26 000 | 26000 | x\n";
  const std::string wrong = "fig etude.pdf p1 | Loyers | 26 000 | 26001 | x\n";
  const LedgerReport report = CheckLedgers({{"a.ledger", "family furnished\n" + fig + wrong},
                                            {"b.ledger", "family furnished\n" + fig},
                                            {"c.ledger", "family sci\n" + fig},
                                            {"d.ledger", "family sci\n# to come\n"}},
                                           Texts());
  EXPECT_EQ(report.failures.size(), 1u);
  ASSERT_EQ(report.families.size(), 2u);
  const FamilyCount furnished = report.families.at("furnished");
  EXPECT_EQ(furnished.ledgers, 2);
  EXPECT_EQ(furnished.figures, 3);
  EXPECT_EQ(furnished.failed, 1);
  const FamilyCount sci = report.families.at("sci");
  EXPECT_EQ(sci.ledgers, 2);
  EXPECT_EQ(sci.figures, 1);
  EXPECT_EQ(sci.failed, 0);
}

TEST(CheckLedgers, PassesWithNoLedger) {
  const LedgerReport report = CheckLedgers({}, Texts());
  EXPECT_TRUE(report.failures.empty());
  EXPECT_TRUE(report.families.empty());
}

}  // namespace
}  // namespace velmora::print_check
