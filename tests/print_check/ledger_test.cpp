#include "print_check/ledger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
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

TEST(Evaluate, TellsTheNumbersItWritesButRoundsDecimals) {
  const std::map<std::string, double> names = {{"a", 1}};
  std::vector<double> literals;
  double value = 0;
  std::string error;
  EXPECT_TRUE(Evaluate("round(a * 0.172, 2) + -12 + if(a, 3, 98389) + sum(i, 1, 2, i * 1.5)", names, &value,
                       &error, nullptr, &literals));
  std::sort(literals.begin(), literals.end());
  EXPECT_EQ(literals, (std::vector<double>{0.172, 1, 1.5, 2, 3, 12, 98389}));
  // written but never evaluated: a branch not taken, a sum that fails
  literals.clear();
  EXPECT_FALSE(Evaluate("sum(i, 1, 0.5, 4321)", names, &value, &error, nullptr, &literals));
  EXPECT_EQ(literals, (std::vector<double>{1, 0.5, 4321}));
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
      // a row holding one figure in two columns, a label that is a figure
      {"tableau.pdf",
       "   Tableau des loyers\n"
       "   Ann\xC3\xA9" "e         Loyers     Charges         Net\n"
       "   2030           1 200       1 200           0\n"
       "   2031           1 300         100       1 200\n"
       "\f"},
      // the same table in another layout: Net first
      {"tableau-bis.pdf",
       "   Ann\xC3\xA9" "e        Net     Loyers     Charges\n"
       "   2030            0      1 200       1 200\n"
       "   2031        1 200      1 300         100\n"
       "\f"},
      // labels whose row holds figures, and a figure on the line after
      {"suite.pdf",
       "   Revenus              12 000\n"
       "                        15 000\n"
       "   Loyers per\xC3\xA7us en 2024\n"
       "                         8 000\n"
       "   Charges\n\n"
       "                         3 000\n"
       "\f"},
      {"etude-bis.pdf",
       "Total des loyers : 572" + kNbsp + "000" + kNbsp + kEuro + "\n"
       "Effort\xC2\xA0mensuel   " + kMinus + "307 " + kEuro + "\n\f"},
  };
  return texts;
}

// A made-up fixture of the sample, in the loader's format.
const std::map<std::string, std::string>& Fixtures() {
  static const std::map<std::string, std::string> fixtures = {
      {"LOCMEUBL.txt",
       "# BERNARD's furnished lettings\n"
       "name    CLIENT = 1  LINE = 2  LOYER = 5  TAUX = 6\n"
       "name    VALEURS = 8  DEPOT = 10  LIBELLE = 9\n"
       "record\n"
       "  CLIENT = BERNARD\n"
       "  LINE = 001\n"
       "  LOYER = 26000   # yearly\n"
       "  TAUX = 2.5\n"
       "  VALEURS = 100 200 300\n"
       "  11 = 3684\n"
       "  12 = 8.3249\n"
       "  13 = 1794\n"
       "  14 = 8.325\n"
       "  @40 = single: 0.128\n"
       "  @44 = text(2): AB\n"
       "  @56 = text(8): 100\n"
       "record\n"
       "  CLIENT = BERNARD\n"
       "  LINE = 002\n"
       "  LIBELLE = \"  un # texte\"\n"
       "  DEPOT = -5000\n"
       "  VALEURS[2] = 7\n"
       "record\n"
       "  LINE = 003\n"
       "  CLIENT = DUPONT\n"
       "  LOYER = 9000\n"},
  };
  return fixtures;
}

// The failures of one ledger named t.ledger, as they are printed.
std::vector<std::string> Failures(const std::string& ledger) {
  std::vector<std::string> lines;
  for (const LedgerFailure& f : CheckLedgers({{"t.ledger", ledger}}, Texts(), Fixtures()).failures)
    lines.push_back(FailureLine(f));
  return lines;
}

std::string Shown(const std::vector<std::string>& failures) {
  std::string shown;
  for (const std::string& f : failures) shown += f + "\n";
  return shown;
}

const std::string kHead =
    "# BERNARD, furnished letting\n"
    "family furnished\n"
    "set loyer = 26000 | LOCMEUBL.txt BERNARD 001 LOYER\n"
    "set annees = 22 | the rows of the study\n"
    "set effort = 3684 | LOCMEUBL.txt BERNARD 001 item 11\n"
    "set rendement = 8.3249 | LOCMEUBL.txt BERNARD 001 item 12\n"
    "set charges = 1794 | LOCMEUBL.txt BERNARD 001 item 13\n";  // a fig below is line 8

TEST(CheckLedgers, PassesFiguresPrintedByTheirLabel) {
  const std::string cases[] = {
      "fig etude.pdf p1 | Total des loyers | 572 000 " + kEuro + " | loyer * annees | arithmetic",
      // both layouts, blanks and minus spelt apart
      "fig etude.pdf p1, etude-bis.pdf p1 | Total des loyers | 572 000 " + kEuro +
          " | loyer * annees | arithmetic",
      "fig etude.pdf p2, etude-bis.pdf p1 | Effort mensuel | -307 " + kEuro +
          " | round(-effort / 12) | arithmetic",
      "fig etude.pdf p1 | Rentabilit\xC3\xA9 nette | 8,32 % | rendement | arithmetic",
      "fig etude.pdf p1 | Rentabilit\xC3\xA9    nette | 8,32 % | round(rendement, 2) | arithmetic",
      // a figure after a single blank of the layout, and the one before it
      "fig etude.pdf p1 | Loyers | 1 794 | charges | arithmetic",
      "fig etude.pdf p1 | Loyers | 26 000 | loyer | arithmetic",
      // the label alone, its figure on the next line
      "fig etude.pdf p2 | Plus-value nette | 1 200 | 12 * 100 | arithmetic",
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
       {"t.ledger:8: \"572 000 " + kEuro + "\" written, the derivation gives 546000"}},
      {"a rate rounded the wrong way",
       kHead + "set r = 8.325 | LOCMEUBL.txt BERNARD 001 item 14\nfig etude.pdf p1 | Rentabilit\xC3\xA9 | 8,32 % | r | x\n",
       {"t.ledger:9: \"8,32 %\" written, the derivation gives 8.33 (8.325)"}},
      {"a figure missing from its page",
       kHead + "fig etude.pdf p1 | Total des loyers | 546 000 " + kEuro + " | loyer * (annees - 1) | x\n",
       {"t.ledger:8: etude.pdf p1: \"546 000 " + kEuro +
        "\" is not by its label; the page prints \"Total des loyers 572 000 " + kEuro + "\""}},
      {"a figure on another page",
       kHead + "fig etude.pdf p2 | Total des loyers | 572 000 " + kEuro + " | loyer * annees | x\n",
       {"t.ledger:8: etude.pdf p2: label \"Total des loyers\" is not on the page (it is on p1); "
        "by this label the figure prints on p1"}},
      {"the tail of a longer number",
       kHead + "fig etude.pdf p2 | Imp\xC3\xB4t total | 3 794 " + kEuro + " | charges + 2 * 999 + 2 | x\n",
       {"t.ledger:8: etude.pdf p2: \"3 794 " + kEuro + "\" is not by its label; the page prints \"Imp"}},
      {"a figure's sign left out",
       kHead + "fig etude.pdf p2 | Effort mensuel | 307 " + kEuro + " | effort / 12 | x\n",
       {"t.ledger:8: etude.pdf p2: \"307 " + kEuro +
        "\" is not by its label; the page prints \"Effort mensuel\" then \"-307 " + kEuro + "\""}},
      {"a label with another figure on the next line",
       kHead + "fig etude.pdf p2 | Plus-value nette | 200 | 200 | x\n",
       {"t.ledger:8: etude.pdf p2: \"200\" is not by its label; the page prints \"Plus-value nette\" then "
        "\"Ann\xC3\xA9" "e 2034 1 200\""}},
      {"a figure the page prints, on another line than its label's",
       kHead + "fig etude.pdf p1 | Total des loyers | 1 794 | charges | x\n",
       {"t.ledger:8: etude.pdf p1: \"1 794\" is not by its label; the page prints \"Total des loyers 572 000 " +
        kEuro + "\""}},
      {"a file not printed, a page the study lacks",
       kHead + "fig etude.pdf p1, autre.pdf p1, etude.pdf p3 | Total des loyers | 572 000 " + kEuro +
           " | loyer * annees | x\n",
       {"t.ledger:8: autre.pdf p1: not printed", "t.ledger:8: etude.pdf p3: the study has 2 pages"}},
      {"a syntax error with its line",
       kHead + "\n# next\nfig etude.pdf p1 | Total des loyers | 572 000 " + kEuro + " | loyer * | x\n",
       {"t.ledger:10: derivation: bad syntax at the end"}},
      {"an unknown name",
       kHead + "fig etude.pdf p1 | Total des loyers | 572 000 " + kEuro + " | loyers * annees | x\n",
       {"t.ledger:8: derivation: unknown name \"loyers\""}},
      {"a figure that does not read",
       kHead + "fig etude.pdf p1 | Total des loyers | 572.000 " + kEuro + " | loyer * annees | x\n",
       {"t.ledger:8: figure unparsable: \"572.000 " + kEuro + "\"",
        "t.ledger:8: etude.pdf p1: \"572.000 " + kEuro + "\" is not by its label"}},
      {"the family missing",
       "set loyer = 26000 | LOCMEUBL.txt BERNARD 001 LOYER\nfig etude.pdf p1 | Total des loyers | 572 000 " +
           kEuro + " | loyer * 22 | x\n",
       {"t.ledger:2: family missing"}},
      {"no line at all", "# nothing yet\n", {"t.ledger:1: family missing"}},
      {"a family after the figures",
       "fig etude.pdf p1 | Loyers | 26 000 | 26 * 10 * 100 | x\nfamily sci\n",
       {"t.ledger:1: family missing", "t.ledger:2: family after the first fig"}},
      {"two families", kHead + "family sci\n", {"t.ledger:8: a second family"}},
      {"a name set twice", kHead + "set loyer = 1 | x\n", {"t.ledger:8: duplicate name \"loyer\""}},
      {"a name that is a function's", kHead + "set round = 1 | x\n", {"t.ledger:8: duplicate name: \"round\""}},
      {"a set without its source", kHead + "set taux = 0.172\n", {"t.ledger:8: bad syntax: set NAME = EXPR"}},
      {"a set that is not a name", kHead + "set 2x = 1 | x\n", {"t.ledger:8: bad syntax: \"2x\" is not a name"}},
      {"a fig short of a field", kHead + "fig etude.pdf p1 | Loyers | 26 000 | loyer\n",
       {"t.ledger:8: bad syntax: fig PLACES"}},
      {"a place without its page", kHead + "fig etude.pdf page 1 | Loyers | 26 000 | loyer | x\n",
       {"t.ledger:8: bad syntax: place \"etude.pdf page 1\""}},
      {"a line of no kind", kHead + "figure etude.pdf p1 | Loyers | 26 000 | loyer | x\n",
       {"t.ledger:8: bad syntax: a line is a comment (#), family, set or fig, not \"figure\""}},
      {"a name that failed, said where it failed",
       kHead + "set part = loyer / 0 | x\nfig etude.pdf p1 | Loyers | 26 000 | part * 2 | x\n",
       {"t.ledger:8: set part: division by zero", "t.ledger:9: derivation: \"part\" has no value (line 8)"}},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> failures = Failures(c.ledger);
    ASSERT_EQ(failures.size(), c.failures.size()) << c.what << "\n" << Shown(failures);
    for (size_t i = 0; i < failures.size(); ++i)
      EXPECT_EQ(failures[i].substr(0, c.failures[i].size()), c.failures[i]) << c.what << "\n" << Shown(failures);
  }
}

// The set line of each case is line 3, after "family" and a stored rent.
struct SourceCase {
  std::string line;
  std::string failure;  // the start of the message; "" when accepted
};

void ExpectSources(const std::vector<SourceCase>& cases) {
  for (const SourceCase& c : cases) {
    const std::vector<std::string> failures =
        Failures("family furnished\nset loyer = 26000 | LOCMEUBL.txt BERNARD 001 LOYER\n" + c.line + "\n");
    if (c.failure.empty()) {
      EXPECT_EQ(failures, std::vector<std::string>{}) << c.line;
      continue;
    }
    ASSERT_EQ(failures.size(), 1u) << c.line << "\n" << Shown(failures);
    EXPECT_EQ(failures[0].substr(0, 12 + c.failure.size()), "t.ledger:3: " + c.failure) << c.line;
  }
}

TEST(CheckLedgers, ComparesEachStoredValueWithItsFixture) {
  ExpectSources({
      {"set a = 26000 | LOCMEUBL.txt BERNARD 001 LOYER", ""},
      {"set a = 2.5 | LOCMEUBL.txt BERNARD 001 item 6, a rate in %", ""},
      {"set a = 200 | LOCMEUBL.txt BERNARD 001 VALEURS[1] (an array stored whole, from 0)", ""},
      {"set a = 7 | LOCMEUBL.txt BERNARD 002 VALEURS[2]: an element stored alone", ""},
      {"set a = 0.128 | LOCMEUBL.txt BERNARD 001 @40 (bytes at an offset)", ""},
      {"set a = -5000 | LOCMEUBL.txt BERNARD002 DEPOT; the key's blanks left out", ""},
      {"set a = 0 | LOCMEUBL.txt BERNARD 001 DEPOT = an item not named is empty", ""},
      // the key in the order the record writes it, or by item number
      {"set a = 9000 | LOCMEUBL.txt 003 DUPONT LOYER", ""},
      {"set a = 9000 | LOCMEUBL.txt DUPONT 003 LOYER", ""},
      {"set a = 9000 | LOCMEUBL.txt DUPONT LOYER", ""},
      {"set a = 26001 | LOCMEUBL.txt BERNARD 001 LOYER",
       "26001 written, LOCMEUBL.txt BERNARD 001 LOYER stores 26000"},
      {"set a = 0.025 | LOCMEUBL.txt BERNARD 001 TAUX", "0.025 written, LOCMEUBL.txt BERNARD 001 TAUX stores 2.5"},
      {"set a = -26000 | LOCMEUBL.txt BERNARD 001 LOYER", "-26000 written"},
      {"set a = 100 | LOCMEUBL.txt BERNARD 001 VALEURS[1]", "100 written"},
      {"set a = 26000 | LOCMEUBL.txt BERNARD 001: the rent", "stored value unread: the reference"},
      {"set a = 26000 | LOCMEUBL.txt LOYER", "stored value unread: the reference"},
      {"set a = 26000 | LOCMEUBL.txt DURAND 001 LOYER",
       "stored value unread: LOCMEUBL.txt has no record of key \"DURAND 001\""},
      {"set a = 26000 | LOCMEUBL.txt BERNARD LOYER",
       "stored value unread: LOCMEUBL.txt has 2 records of key \"BERNARD\""},
      {"set a = 26000 | LOCMEUBL.txt BERNARD 001 LOYERS", "stored value unread: \"LOYERS\" is no item"},
      {"set a = 100 | LOCMEUBL.txt BERNARD 001 VALEURS", "stored value unread: LOCMEUBL.txt BERNARD 001 VALEURS is an array"},
      {"set a = 7 | LOCMEUBL.txt BERNARD 002 VALEURS", "stored value unread: LOCMEUBL.txt BERNARD 002 VALEURS is an array"},
      {"set a = 7 | LOCMEUBL.txt BERNARD 001 VALEURS[3]", "stored value unread: LOCMEUBL.txt BERNARD 001 VALEURS[3]: the record stores 3"},
      {"set a = 1 | LOCMEUBL.txt BERNARD 001 @48", "stored value unread: LOCMEUBL.txt BERNARD 001 @48: the record stores nothing"},
      {"set a = 1 | LOCMEUBL.txt BERNARD 001 @44", "stored value unread: LOCMEUBL.txt BERNARD 001 @44 stores \"text(2): AB\""},
      // a number kept in a text field, as the program reads it
      {"set a = 100 | LOCMEUBL.txt BERNARD 001 @56", ""},
      {"set a = 10 | LOCMEUBL.txt BERNARD 001 @56", "10 written, LOCMEUBL.txt BERNARD 001 @56 stores 100"},
      {"set a = 1 | LOCMEUBL.txt BERNARD 002 LIBELLE", "stored value unread: LOCMEUBL.txt BERNARD 002 LIBELLE stores \"  un # texte\""},
      {"set a = 26000 | AUTRE.txt BERNARD 001 LOYER", "stored value unread: no fixture AUTRE.txt"},
      {"set a = 2 * 13000 | LOCMEUBL.txt BERNARD 001 LOYER", "a stored value is set alone"},
      {"set a = loyer | LOCMEUBL.txt BERNARD 001 LOYER", "a stored value is set alone"},
      {"set a = 26000 | the rent, LOCMEUBL.txt BERNARD 001 LOYER", "a stored value's source starts with its fixture"},
      {"set a = 26000 | LOCMEUBL.txt BERNARD 001 LOYER; LOCMEUBL.txt DUPONT LOYER",
       "one stored value a set: the source names 2 fixtures"},
  });
}

// A record holding a copy of a fact the ledger derives (the dossier's rent
// here) holds that fact, or names the difference as the study's own
// hypothesis and the page that prints it.
TEST(CheckLedgers, HoldsEachCopyOfAFactToItsDerivation) {
  ExpectSources({
      {"copy loyer | LOCMEUBL.txt BERNARD 001 LOYER", ""},
      {"copy loyer / loyer * 5 / 2 | LOCMEUBL.txt BERNARD 001 item 6 (a rate)", ""},
      {"copy loyer + 1 | LOCMEUBL.txt BERNARD 001 LOYER",
       "copy disagrees: LOCMEUBL.txt BERNARD 001 LOYER holds 26000, the dossier gives 26001"},
      {"copy loyer | LOCMEUBL.txt DUPONT LOYER",
       "copy disagrees: LOCMEUBL.txt DUPONT LOYER holds 9000, the dossier gives 26000"},
      // a code or a date compared whole, however large
      {"copy 2 * 100 ^ 7 + 1 | LOCMEUBL.txt BERNARD 001 @40",
       "copy disagrees: LOCMEUBL.txt BERNARD 001 @40 holds 0.128, the dossier gives 200000000000001"},
      // bytes the record never wrote read as zero, as the program reads them
      {"copy 0 | LOCMEUBL.txt BERNARD 001 @48", ""},
      {"copy 2 | LOCMEUBL.txt BERNARD 001 @48",
       "copy disagrees: LOCMEUBL.txt BERNARD 001 @48 holds 0, the dossier gives 2"},
      {"copy loyer | LOCMEUBL.txt DURAND 001 LOYER", "copy unread: LOCMEUBL.txt has no record of key \"DURAND 001\""},
      {"copy loyer | LOCMEUBL.txt BERNARD 002 LIBELLE", "copy unread: LOCMEUBL.txt BERNARD 002 LIBELLE stores"},
      {"copy loyer | the rent", "a copy's source is the record that holds it"},
      {"copy loyer", "bad syntax: copy EXPR | SOURCE"},
      {"copy loyer | LOCMEUBL.txt BERNARD 001 LOYER | etude.pdf p1 | Loyers | 26 000", "bad syntax: copy EXPR | SOURCE"},
      {"copy 26000 | LOCMEUBL.txt BERNARD 001 LOYER", "restated: 26000 is no count"},
      {"copy inconnu | LOCMEUBL.txt BERNARD 001 LOYER", "copy: unknown name \"inconnu\""},
      // the study's own figure, printed where the client reads it
      {"copy 8 | LOCMEUBL.txt BERNARD 001 item 12 | own etude.pdf p1 | Rentabilit\xC3\xA9 nette | 8,32 %", ""},
      {"copy 8 | LOCMEUBL.txt BERNARD 001 item 12 | own etude.pdf p2 | Rentabilit\xC3\xA9 nette | 8,32 %",
       "etude.pdf p2: own hypothesis unprinted: label \"Rentabilit\xC3\xA9 nette\" is not on the page"},
      {"copy 8 | LOCMEUBL.txt BERNARD 001 item 12 | own etude.pdf p1 | Loyers | 1 794",
       "own hypothesis \"1 794\" is not what LOCMEUBL.txt BERNARD 001 item 12 holds (8.3249)"},
      {"copy loyer | LOCMEUBL.txt BERNARD 001 LOYER | own etude.pdf p1 | Loyers | 26 000",
       "own hypothesis named where there is none: LOCMEUBL.txt BERNARD 001 LOYER holds the dossier's 26000"},
      {"copy 8 | LOCMEUBL.txt BERNARD 001 item 12 | own etude.pdf | Loyers | 1 794", "bad syntax: place"},
  });
}

// A rate or a share stored in a record agrees with its derivation to a
// computer's noise only: a stored 2,5 % is not the dossier's 2,49 %, nor a
// stored 0,128 its 0,131.
TEST(CheckLedgers, HoldsACopyThatIsNoWholeNumberToItsLastDigit) {
  ExpectSources({
      {"copy loyer / loyer * 16 / 125 | LOCMEUBL.txt BERNARD 001 @40", ""},
      {"copy loyer / loyer * 5 / 2 - 1 / 99 | LOCMEUBL.txt BERNARD 001 item 6",
       "copy disagrees: LOCMEUBL.txt BERNARD 001 item 6 holds 2.5, the dossier gives 2.4"},
      {"copy loyer / loyer * 13 / 99 | LOCMEUBL.txt BERNARD 001 @40",
       "copy disagrees: LOCMEUBL.txt BERNARD 001 @40 holds 0.128, the dossier gives 0.13"},
      {"copy loyer / loyer * 5 / 2 + 1 / 99 | LOCMEUBL.txt BERNARD 001 item 6",
       "copy disagrees: LOCMEUBL.txt BERNARD 001 item 6 holds 2.5, the dossier gives 2.5"},
  });
}

TEST(CheckLedgers, RefusesANumberThatIsNeitherACountNorSourced) {
  ExpectSources({
      {"set a = 12 * 20 + 999 | arithmetic", ""},
      {"set a = 0.5 * 99.5 * loyer | arithmetic: half-integers below 100", ""},
      {"set a = (2100 - 1900) * loyer | arithmetic: calendar years", ""},
      {"set a = round(loyer / 7, 2) | arithmetic", ""},
      {"set a = 0.172 | CSS L136-8, 2025 incomes", ""},
      {"set a = 0.128 * loyer / 100 * 100 | CGI 200 A 1, 2025", ""},
      {"set a = 0.066 | CSS L. 136-6, 2024 incomes", ""},
      {"set a = 1759 * 2 | CGI 197 I 2, 2025 incomes (two half-parts)", ""},
      {"set a = 0.976 | INSEE life table 2000-2002, women, row 48", ""},
      {"fig etude.pdf p1 | Total des loyers | 572 000 " + kEuro + " | loyer * 22 | arithmetic", ""},
      {"fig etude.pdf p1 | Loyers | 26 000 | 26 * 10 * 100 | arithmetic", ""},
      {"set a = 1000 | arithmetic", "restated: 1000 is no count; a figure has a source"},
      {"set a = 0.25 * loyer | arithmetic", "restated: 0.25 is no count"},
      {"set a = 100.5 | arithmetic", "restated: 100.5 is no count"},
      {"set a = 1899 | arithmetic", "restated: 1899 is no count"},
      {"set a = 2101 | arithmetic", "restated: 2101 is no count"},
      {"set a = 0.172 | CSS L136-8", "restated: 0.172 is no count"},
      {"set a = 0.172 | 2025 incomes", "restated: 0.172 is no count"},
      {"set a = 0.172 | CSS, 2025 incomes", "restated: 0.172 is no count"},
      {"set a = 0.172 | CGI 1990", "restated: 0.172 is no count"},
      {"set a = 0.092 + 0.005 + 0.075 | CSS L136-8, 2025 incomes",
       "restated: one figure of the law or of a table a set, not 0.092, 0.005, 0.075"},
      {"set a = 0.976 | INSEE life table 2000-2002, women aged 48", "restated: 0.976 is no count"},
      {"fig etude.pdf p1 | Loyers | 26 000 | 26000 | arithmetic", "restated: 26000 is no count; derive it"},
      {"fig etude.pdf p1 | Loyers | 26 000 | loyer + 0.25 - 0.25 | CGI 1, 2025", "restated: 0.25 is no count"},
  });
}

TEST(CheckLedgers, SetsApartTheRefusalsOfTheLedgersStillBeingReworked) {
  const std::string refused = "fig etude.pdf p1 | Loyers | 26 000 | 26000 | x\n";
  const std::string wrong = "fig etude.pdf p1 | Loyers | 26 000 | 26 * 999 | x\n";
  const std::string clean = "fig etude.pdf p1 | Loyers | 26 000 | 26 * 10 * 100 | x\n";
  const std::vector<LedgerFile> ledgers = {{"a.ledger", "family furnished\n" + refused + wrong},
                                           {"b.ledger", "family furnished\n" + refused},
                                           {"c.ledger", "family sci\n" + clean}};
  LedgerReport report = CheckLedgers(ledgers, Texts(), Fixtures());
  ASSERT_EQ(report.failures.size(), 3u);
  EXPECT_EQ(report.families.at("furnished").restated, 2);
  EXPECT_EQ(report.families.at("furnished").failed, 1);  // the wrong figure only

  std::vector<std::string> errors;
  const std::vector<NotYetDerived> list = ReadNotYetDerived(
      "# ledgers being reworked\n"
      "a.ledger | the rents restated from the print\n"
      "\n"
      "c.ledger | reworked since\n"
      "d.ledger | removed since\n",
      &errors);
  EXPECT_EQ(errors, std::vector<std::string>{});
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].line, 2);
  SetApartNotYetDerived(list, ledgers, &report);
  std::vector<std::string> failures, apart, stale;
  for (const LedgerFailure& f : report.failures) failures.push_back(FailureLine(f));
  for (const LedgerFailure& f : report.notYetDerived) apart.push_back(FailureLine(f));
  for (const StaleEntry& e : report.stale) stale.push_back(e.entry.ledger + ": " + e.why);
  ASSERT_EQ(failures.size(), 2u) << Shown(failures);
  EXPECT_EQ(failures[0].substr(0, 11), "a.ledger:3:");  // its wrong figure still fails
  EXPECT_EQ(failures[1].substr(0, 11), "b.ledger:2:");  // not listed
  ASSERT_EQ(apart.size(), 1u);
  EXPECT_EQ(apart[0].substr(0, 21), "a.ledger:2: restated:");
  EXPECT_EQ(stale, (std::vector<std::string>{"c.ledger: nothing restated any more: remove the entry",
                                             "d.ledger: no ledger of that name"}));

  const struct {
    const char* content;
    const char* error;
  } bad[] = {
      {"a.ledger\n", "line 1: LEDGER.ledger | REASON, both given"},
      {"a.ledger |\n", "line 1: LEDGER.ledger | REASON, both given"},
      {"# x\na.txt | why\n", "line 2: LEDGER.ledger | REASON, both given"},
      {"a b.ledger | why\n", "line 1: LEDGER.ledger | REASON, both given"},
      {"a.ledger | why | more\n", "line 1: LEDGER.ledger | REASON, both given"},
      {"a.ledger | why\na.ledger | again\n", "line 2: a.ledger listed twice"},
  };
  for (const auto& c : bad) {
    errors.clear();
    ReadNotYetDerived(c.content, &errors);
    EXPECT_EQ(errors, std::vector<std::string>{c.error}) << c.content;
  }
}

TEST(CheckLedgers, DerivesFromANamedFigureAndChecksIt) {
  const std::string loyers = "fig loyers = etude.pdf p1 | Loyers | 26 000 | loyer | arithmetic\n";  // line 8
  const struct {
    const char* what;
    std::string lines;
    std::vector<std::string> failures;
  } cases[] = {
      {"a total resting on its printed row", loyers +
           "fig etude.pdf p1 | Total des loyers | 572 000 " + kEuro + " | loyers * annees | arithmetic\n", {}},
      {"its value is the derivation, not the figure printed",
       "fig effort_m = etude.pdf p2 | Effort mensuel | -307 " + kEuro + " | -effort / 12 | arithmetic\n"
       "fig etude.pdf p2 | Imp\xC3\xB4t total | 23 794 " + kEuro + " | round(-effort_m * 12) + 20110 | x\n",
       {"t.ledger:9: restated: 20110 is no count"}},
      {"a named figure that is wrong fails on its own line; what rests on it is derived from it",
       "fig loyers = etude.pdf p1 | Loyers | 26 000 | loyer + 1 | arithmetic\n"
       "fig etude.pdf p1 | Total des loyers | 572 000 " + kEuro + " | loyers * annees | arithmetic\n",
       {"t.ledger:8: \"26 000\" written, the derivation gives 26001",
        "t.ledger:9: \"572 000 " + kEuro + "\" written, the derivation gives 572022"}},
      {"a named figure not printed by its label",
       "fig loyers = etude.pdf p1 | Total des loyers | 26 000 | loyer | arithmetic\n",
       {"t.ledger:8: etude.pdf p1: \"26 000\" is not by its label"}},
      {"a named figure with no value",
       "fig part = etude.pdf p1 | Loyers | 26 000 | loyer / 0 | x\n"
       "fig etude.pdf p1 | Total des loyers | 572 000 " + kEuro + " | part * annees | x\n",
       {"t.ledger:8: derivation: division by zero", "t.ledger:9: derivation: \"part\" has no value (line 8)"}},
      {"used before its line", "fig etude.pdf p1 | Total des loyers | 572 000 " + kEuro +
           " | loyers * annees | x\n" + loyers,
       {"t.ledger:8: derivation: unknown name \"loyers\""}},
      {"a name already set", "fig loyer = etude.pdf p1 | Loyers | 26 000 | loyer | x\n",
       {"t.ledger:8: duplicate name \"loyer\""}},
      {"a name that is not one", "fig 2x = etude.pdf p1 | Loyers | 26 000 | loyer | x\n",
       {"t.ledger:8: bad syntax: \"2x\" is not a name"}},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> failures = Failures(kHead + c.lines);
    ASSERT_EQ(failures.size(), c.failures.size()) << c.what << "\n" << Shown(failures);
    for (size_t i = 0; i < failures.size(); ++i)
      EXPECT_EQ(failures[i].substr(0, c.failures[i].size()), c.failures[i]) << c.what << "\n" << Shown(failures);
  }
}

// Each case's fig line is line 2, after "family": `prefix` + the case +
// `suffix` + " | arithmetic". A failure is compared from its start, after
// the ledger's line and `place` when it begins with it.
struct FigCase {
  std::string fig;
  std::string failure;  // "" when found
};

void ExpectFigs(const std::string& prefix, const std::vector<FigCase>& cases, const std::string& suffix = "",
                const std::string& place = "") {
  for (const FigCase& c : cases) {
    const std::vector<std::string> failures =
        Failures("family loans\nfig " + prefix + c.fig + suffix + " | arithmetic\n");
    if (c.failure.empty()) {
      EXPECT_EQ(failures, std::vector<std::string>{}) << c.fig;
      continue;
    }
    ASSERT_EQ(failures.size(), 1u) << c.fig << "\n" << Shown(failures);
    std::string failure = failures[0].substr(std::string("t.ledger:2: ").size());
    if (!place.empty() && failure.rfind(place, 0) == 0) failure = failure.substr(place.size());
    EXPECT_EQ(failure.substr(0, c.failure.size()), c.failure) << c.fig << "\n" << Shown(failures);
  }
}

TEST(CheckLedgers, FindsAFigureInTheColumnItsLineNames) {
  const std::vector<FigCase> cases = {
      {"2030 [column 1] | 1 200 | 12 * 100", ""},
      {"2030 [column 2] | 1 200 | 12 * 100", ""},
      {"2030 [column 3] | 1 200 | 12 * 100", "column 3: \"1 200\" is not by its label"},
      {"2030 [column 4] | 1 200 | 12 * 100", "column 4: \"1 200\" is not by its label"},
      {"2031 [column 3] | 1 200 | 12 * 100", ""},
      {"2031 [column 1] | 1 200 | 12 * 100", "column 1: \"1 200\" is not by its label"},
      // without a column, the label that is itself a figure lets any cell pass
      {"2031 | 1 200 | 12 * 100", ""},
      // and a row holding the figure twice must name the cell meant
      {"2030 | 1 200 | 12 * 100", "column unnamed: the row of \"2030\" holds \"1 200\" in 2 columns"},
      {"2031 [column Net] | 1 200 | 12 * 100", ""},
      {"2030 [column  Charges ] | 1 200 | 12 * 100", ""},
      {"2030 [column Net] | 0 | 0", ""},
      {"2031 [column Loyers] | 1 200 | 12 * 100", "column \"Loyers\": \"1 200\" is not by its label"},
      {"2031 [column Charges] | 1 200 | 12 * 100", "column \"Charges\": \"1 200\" is not by its label"},
      {"2031 [column Imp\xC3\xB4ts] | 1 200 | 12 * 100", "column \"Imp\xC3\xB4ts\": \"1 200\" is not by its label"},
      {"2031 [column 0] | 1 200 | 12 * 100", "bad syntax: a label is LABEL, LABEL [column N]"},
      {"2031 [column] | 1 200 | 12 * 100", "bad syntax: a label is LABEL, LABEL [column N]"},
      {"2031 [column 2] x | 1 200 | 12 * 100", "bad syntax: a label is LABEL, LABEL [column N]"},
  };
  ExpectFigs("tableau.pdf p1 | ", cases, "", "tableau.pdf p1: ");
}

// A fact the two layouts print in different columns is one line: each place
// may name its own column, else the label's applies.
TEST(CheckLedgers, FindsAFigureInTheColumnEachPlaceNames) {
  const std::vector<FigCase> cases = {
      {"tableau.pdf p1 [column 3], tableau-bis.pdf p1 [column 1] | 2031 | 1 200", ""},
      {"tableau.pdf p1 [column Net], tableau-bis.pdf p1 [column Net] | 2031 | 1 200", ""},
      {"tableau.pdf p1, tableau-bis.pdf p1 [column 1] | 2031 [column 3] | 1 200", ""},
      {"tableau.pdf p1 [column 3],tableau-bis.pdf   p1   [column  1] | 2031 | 1 200", ""},
      {"tableau.pdf p1 [column Loyers], tableau-bis.pdf p1 [column Loyers] | 2030 | 1 200", ""},
      // the label's column where a place names none: wrong in the other layout
      {"tableau.pdf p1, tableau-bis.pdf p1 | 2031 [column 3] | 1 200",
       "tableau-bis.pdf p1: column 3: \"1 200\" is not by its label"},
      // a wrong cell in one place does not pass for the other's right one
      {"tableau.pdf p1 [column 1], tableau-bis.pdf p1 [column 1] | 2031 | 1 200",
       "tableau.pdf p1: column 1: \"1 200\" is not by its label"},
      {"tableau.pdf p1 [column Net], tableau-bis.pdf p1 [column Loyers] | 2031 | 1 200",
       "tableau-bis.pdf p1: column \"Loyers\": \"1 200\" is not by its label"},
      // a place left without its column where its row holds the figure twice
      {"tableau-bis.pdf p1 [column 2], tableau.pdf p1 | 2030 | 1 200",
       "column unnamed: the row of \"2030\" holds \"1 200\" in 2 columns (tableau.pdf p1)"},
      {"tableau.pdf p1 [column 0] | 2031 | 1 200", "bad syntax: place \"tableau.pdf p1 [column 0]\""},
      {"tableau.pdf p1 [column] | 2031 | 1 200", "bad syntax: place \"tableau.pdf p1 [column]\""},
      {"tableau.pdf [column 3] p1 | 2031 | 1 200", "bad syntax: place \"tableau.pdf [column 3] p1\""},
      {"tableau.pdf p1 [colonne 3] | 2031 | 1 200", "bad syntax: place \"tableau.pdf p1 [colonne 3]\""},
  };
  ExpectFigs("", cases, " | 12 * 100");
}

// A label's row that holds figures of its own holds the figure: the line
// after it belongs to another row, whose cell must not pass for this one.
TEST(CheckLedgers, TakesTheNextLineOnlyWhenTheLabelsRowHoldsNoFigure) {
  const std::vector<FigCase> cases = {
      {"Revenus | 12 000 | 120 * 100", ""},
      {"Charges | 3 000 | 30 * 100", ""},
      {"Loyers per\xC3\xA7us en 2024 | 8 000 | 80 * 100", ""},
      {"Revenus | 15 000 | 150 * 100", "suite.pdf p1: next row: the row of \"Revenus\" holds figures of its own"},
      // a year on the label's row is one of its figures: the label names it
      {"Loyers per\xC3\xA7us | 8 000 | 80 * 100",
       "suite.pdf p1: next row: the row of \"Loyers per\xC3\xA7us\" holds figures of its own"},
      {"Revenus | 3 000 | 30 * 100", "suite.pdf p1: \"3 000\" is not by its label"},
      // a totals row printed without a label: the line after the label's, said so
      {"Revenus [next row] | 15 000 | 150 * 100", ""},
      {"Revenus [next row] [column 1] | 15 000 | 150 * 100", ""},
      {"Charges [next row] | 3 000 | 30 * 100", ""},
      {"Revenus [next row] | 12 000 | 120 * 100", "suite.pdf p1: \"12 000\" is not by its label"},
      {"Revenus [next row] [column 2] | 15 000 | 150 * 100", "suite.pdf p1: column 2: \"15 000\" is not by its"},
      {"Revenus [column 1] [next row] | 15 000 | 150 * 100", "bad syntax: a label is LABEL"},
      {"[next row] | 15 000 | 150 * 100", "bad syntax: a label is LABEL"},
  };
  ExpectFigs("suite.pdf p1 | ", cases);
  // Refused, so that a ledger still being reworked sets it apart.
  const std::vector<LedgerFile> ledgers = {
      {"a.ledger", "family loans\nfig suite.pdf p1 | Revenus | 15 000 | 150 * 100 | arithmetic\n"}};
  LedgerReport report = CheckLedgers(ledgers, Texts(), Fixtures());
  ASSERT_EQ(report.failures.size(), 1u);
  EXPECT_TRUE(report.failures[0].restated);
  std::vector<std::string> errors;
  SetApartNotYetDerived(ReadNotYetDerived("a.ledger | rows not yet named\n", &errors), ledgers, &report);
  EXPECT_TRUE(report.failures.empty());
  EXPECT_EQ(report.notYetDerived.size(), 1u);
}

TEST(CheckLedgers, CountsLedgersAndFiguresByFamily) {
  const std::string fig = "fig etude.pdf p1 | Loyers | 26 000 | 26 * 10 * 100 | x\n";
  const std::string wrong = "fig etude.pdf p1 | Loyers | 26 000 | 26 * 999 | x\n";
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

std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The sample's facts ledgers and fixtures as stored.
struct SampleFacts {
  std::vector<LedgerFile> ledgers;
  std::map<std::string, std::string> fixtures;
};
const SampleFacts& Sample() {
  static const SampleFacts sample = [] {
    SampleFacts s;
    const std::filesystem::path root = VELMORA_SOURCE_DIR;
    for (const auto& e : std::filesystem::directory_iterator(root / "tests/print_check/ledgers"))
      if (e.path().filename().string().rfind("facts-", 0) == 0 && e.path().extension() == ".ledger")
        s.ledgers.push_back({e.path().filename().string(), Read(e.path())});
    std::sort(s.ledgers.begin(), s.ledgers.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    for (const auto& e : std::filesystem::directory_iterator(root / "sample/fixtures"))
      if (e.path().extension() == ".txt") s.fixtures[e.path().filename().string()] = Read(e.path());
    return s;
  }();
  return sample;
}

// The failures that name a stored copy; the pages a study's own hypothesis
// names are not read here.
std::set<std::string> CopyFailures(const std::map<std::string, std::string>& fixtures) {
  std::set<std::string> lines;
  for (const LedgerFailure& f : CheckLedgers(Sample().ledgers, {}, fixtures).failures)
    if (f.place.empty()) lines.insert(FailureLine(f));
  return lines;
}

// One fact of each kind contradicted in a copy of the sample's records: the
// check names the record that holds the copy.
TEST(CheckLedgers, FailsOnAContradictionPlantedInACopyOfEachKindOfFact) {
  ASSERT_FALSE(Sample().ledgers.empty());
  EXPECT_EQ(CopyFailures(Sample().fixtures), std::set<std::string>{});
  const struct {
    const char* kind;
    const char* file;
    const char* record;  // text the record holds, before the line changed
    const char* from;
    const char* to;
    const char* failure;
  } cases[] = {
      {"marginal rate", "PRODUITS.txt", "DOSSIER = 010000021\n  SEQUENCE = 002", "@1437 = single: 0.41",
       "@1437 = single: 0.3", "PRODUITS.txt SIMSCI00 010000021 002 @1437 holds 0.3, the dossier gives 0.41"},
      {"parts of a year", "PRODUITS.txt", "@32 = text(60): LMNP r\xC3\xA9sidence \xC3\xA9tudiante Lyon",
       "@813 = single: 2", "@813 = single: 3",
       "PRODUITS.txt SIMNLM00 010000011 001 @813 holds 3, the dossier gives 2"},
      {"parts", "CLIPART.txt", "CODE = 010000061", "PARTS = 2", "PARTS = 3",
       "CLIPART.txt 010000061 PARTS holds 3, the dossier gives 2"},
      {"date of birth", "PRODUITS.txt", "1 = REVEVIAG\n  3 = 010000011", "text(8): 19770822",
       "text(8): 19770601", "REVEVIAG 010000011 001 @160 holds 19770601, the dossier gives 19770822"},
      {"retirement age", "PRODUITS.txt", "1 = NEWPER\n  3 = 010000011", "@191 = int32: 60",
       "@191 = int32: 62", "NEWPER 010000011 001 @191"},
      {"owner under the marriage contract", "PARTICIP.txt", "LABEL = Menuiserie Moreau", "OWNER = 3",
       "OWNER = 1", "PARTICIP.txt 60002 001 Menuiserie Moreau OWNER holds 1, the dossier gives 3"},
      {"owner of a property", "IMMOBUSA.txt", "LABEL = Maison Villeurbanne", "CODE = 010000063\n  RUBRIC = 01003",
       "CODE = 010000061\n  RUBRIC = 01003", "IMMOBUSA.txt 01003 001 20140701 CODE holds 10000061, the dossier gives 10000063"},
      {"rent growth", "PRODUITS.txt", "4 = 001\n  @36 = text(96): Vente de l'appartement", "@347 = single: 0",
       "@347 = single: 1", "CESSIMMO 010000011 001 @347 holds 1, the dossier gives 0"},
      {"inflation", "PRODUITS.txt", "4 = 001\n  @36 = text(96): Vente de l'appartement", "@335 = single: 2",
       "@335 = single: 1.5", "CESSIMMO 010000011 001 @335 holds 1.5, the dossier gives 2"},
      {"charges of a property", "PRODUITS.txt", "4 = 003\n  @36 = text(96)", "@210 = single: 2920",
       "@210 = single: 4320", "CESSIMMO 010000011 003 @210 holds 4320, the dossier gives 2920"},
      {"a contract's growth", "PRODUITS.txt", "4 = 001\n  @36 = text(96): Vente de l'appartement",
       "@339 = single: 3", "@339 = single: 4", "CESSIMMO 010000011 001 @339 holds 4, the dossier gives 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    std::map<std::string, std::string> planted = Sample().fixtures;
    std::string& text = planted.at(c.file);
    const size_t record = text.find(c.record);
    ASSERT_NE(record, std::string::npos);
    const size_t at = text.find(c.from, record);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string(c.from).size(), c.to);
    const std::set<std::string> failures = CopyFailures(planted);
    ASSERT_EQ(failures.size(), 1u) << [&] {
      std::string shown;
      for (const std::string& f : failures) shown += f + "\n";
      return shown;
    }();
    EXPECT_NE(failures.begin()->find(c.failure), std::string::npos) << *failures.begin();
  }
}

TEST(CheckLedgers, PassesWithNoLedger) {
  const LedgerReport report = CheckLedgers({}, Texts());
  EXPECT_TRUE(report.failures.empty());
  EXPECT_TRUE(report.families.empty());
}

}  // namespace
}  // namespace velmora::print_check
