// The ledgers of printed figures (tests/print_check/ledgers/README.md): each
// figure a client acts on, derived from a study's inputs and the law as an
// arithmetic expression, with the places the sample prints it. The check
// evaluates each derivation on its own, compares it with the figure written
// down, then finds that figure beside its label on each page named. Ledgers
// and page texts are read as they are stored, in UTF-8.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velmora::print_check {

// The value of an expression over the named values: numbers, names, + - * /
// ^, parentheses, comparisons (1 or 0) and round, floor, ceil, trunc, min,
// max, abs, if and sum(i, from, to, expr). False with the reason in `error`
// for bad syntax, an unknown name or function, or a value that is not a
// number (a division by zero among them). `used`, when given, receives the
// names the expression reads, even when it fails to evaluate; `literals` the
// numbers it writes, round's decimals left out, once it parses.
bool Evaluate(const std::string& expression, const std::map<std::string, double>& names,
              double* value, std::string* error, std::set<std::string>* used = nullptr,
              std::vector<double>* literals = nullptr);

// x rounded to `decimals` places, halves away from zero. A value within
// floating-point noise of a half counts as the half.
double RoundHalfAway(double x, int decimals);

// A figure as the studies print it: "572 000 €", "-307 €", "− 2 056",
// "8,32 %", "1 794"; blanks may be non-breaking. False when the text is not
// one figure.
struct PrintedFigure {
  double value = 0;
  int decimals = 0;
};
bool ReadPrintedFigure(const std::string& text, PrintedFigure* figure);

// A fixture text's records as the loader reads them
// (src/foundation/database/fixtures.h): each record's items in the order
// written, keyed by item number ("15", "28[1]", "@765"), or by a name the
// file does not declare.
struct StoredItem {
  std::string item;  // "13", "6[2]", "@3858", or a name the file does not declare
  std::string value;
};
using StoredRecord = std::vector<StoredItem>;

struct StoredFile {
  std::map<std::string, std::string> numbers;  // declared name -> item number
  std::vector<StoredRecord> records;
};
StoredFile ReadStoredFile(const std::string& text);

// The figures of a page's line, its blanks normalised, from `from` on: where
// each starts and ends ("1 794,50", "-307").
std::vector<std::pair<size_t, size_t>> FiguresOf(const std::string& line, size_t from);

// One ledger file as stored, under its name in reports.
struct LedgerFile {
  std::string name;
  std::string content;
};

// What went wrong at a ledger's line; `place` ("FILE pN") when it concerns
// one place of a figure.
struct LedgerFailure {
  std::string ledger;
  int line = 0;
  std::string place;
  std::string message;
  // A line the rule refuses: a number not derived (no count, no source, a
  // stored value unverified), a row's column left unnamed, or a figure
  // taken from the line after a label's row that holds figures.
  bool restated = false;
};

// LEDGER:LINE: [FILE pN: ]message
std::string FailureLine(const LedgerFailure& failure);

struct FamilyCount {
  int ledgers = 0;
  int figures = 0;
  int failed = 0;    // figures with at least one failure other than a refusal
  int restated = 0;  // lines refused: a number not derived
};

// A ledger whose restatements are still being reworked (a temporary list,
// tests/print_check/ledgers/not-yet-derived.txt): LEDGER | REASON a line.
struct NotYetDerived {
  std::string ledger;
  std::string reason;
  int line = 0;
};

struct StaleEntry {
  NotYetDerived entry;
  std::string why;
};

struct LedgerReport {
  std::vector<LedgerFailure> failures;  // by ledger, then line
  std::map<std::string, FamilyCount> families;
  std::vector<LedgerFailure> notYetDerived;  // the refusals set apart, by entry
  std::vector<StaleEntry> stale;             // entries the list no longer needs
};

// Checks every ledger against the texts of the printed studies (a PDF's
// file name to its `pdftotext -layout` text, pages separated by form feeds).
// `fixtures` are the sample's fixture texts by file name ("EMPRUNTS.txt"):
// each value a `set` says is stored there is compared with the stored one.
LedgerReport CheckLedgers(const std::vector<LedgerFile>& ledgers,
                          const std::map<std::string, std::string>& texts,
                          const std::map<std::string, std::string>& fixtures = {});

// The entries of a not-yet-derived list; `errors` names the lines that do
// not read ("line N: why").
std::vector<NotYetDerived> ReadNotYetDerived(const std::string& content, std::vector<std::string>* errors);

// Moves the refusals of the ledgers listed from `failures` to
// `notYetDerived`; an entry naming no ledger of `ledgers`, or one that has no
// refusal left, is stale. Every other failure of those ledgers stays.
void SetApartNotYetDerived(const std::vector<NotYetDerived>& list, const std::vector<LedgerFile>& ledgers,
                           LedgerReport* report);

}  // namespace velmora::print_check
