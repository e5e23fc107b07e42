// How the print check reads a page's lines: letters, cells as the layout
// placed them, figures as the studies print them, tables and their totals.
// Shared by the check's rules; the text is in the program's encoding.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace velmora::print_check {

// Windows-1252 letters and their classes.
bool IsLetter(unsigned char c);
bool IsUpper(unsigned char c);
bool IsLower(unsigned char c);
bool IsDigit(unsigned char c);
bool IsApostrophe(unsigned char c);
unsigned char Lower(unsigned char c);
std::string Lowered(const std::string& s);
std::string Trimmed(const std::string& s);
bool HasLetter(const std::string& s);
bool HasDigit(const std::string& s);

// A run of text between gaps of two blanks or more: a table cell as the
// layout placed it.
struct Cell {
  size_t start = 0;
  size_t end = 0;  // one past the last character
  std::string text;
};
std::vector<Cell> CellsOf(const std::string& line);

// An amount or a rate as the studies print it: "1 234", "-12,50 €", "30,00 %".
struct Figure {
  double value = 0;
  int decimals = 0;
  bool percent = false;
  bool negative = false;
};
bool ReadFigure(const std::string& cell, Figure* figure);

// A line's words, split at blanks, with their positions.
struct Token {
  size_t start = 0;
  std::string text;
};
std::vector<Token> TokensOf(const std::string& line);

std::vector<std::string> SplitLines(const std::string& page);
// A study's pages (apart at form feeds), each its lines.
std::vector<std::vector<std::string>> PageLinesOf(const std::string& text);
// The words of a line, one blank between them: a header laid out again.
std::string Collapsed(const std::string& line);
bool IsFooter(const std::string& line);
// A total row: its first cell starts with "Total" or "Sous-total".
bool IsTotalLine(const std::vector<Cell>& cells);
std::vector<std::pair<Cell, Figure>> FiguresOf(const std::vector<Cell>& cells);
std::string FigureText(double v, int decimals);
bool IsColumnHeader(const std::string& line);

// What is wrong with the total row at line `at` of page `page` (its
// figures against the rows above them), empty when nothing is.
std::string WrongTotalAt(const std::vector<std::vector<std::string>>& pages, size_t page, size_t at);

// What is wrong with the row at line `at` of a page under a header with a
// "Total" column: its total against the row's own figures, empty when
// nothing is.
std::string WrongRowTotalAt(const std::vector<std::string>& lines, size_t at);

// Whether a page says its totals are the rounded sums of the exact amounts
// ("... sommes des montants exacts ..."): then each may differ from the sum
// of its printed rows by their rounding, half a unit a row and its own.
bool SaysRoundedExactSums(const std::vector<std::string>& lines);

// A figure printed once for the whole of a study (a table's total, a
// "label : amount" line, an amount in a sentence) that another such figure
// of the same study, under a related label, gives a rounding apart: one value
// printed two ways. `read` is set to how many such figures the pages hold.
struct OneValueFinding {
  size_t page = 0;
  size_t line = 0;
  std::string detail;
};
std::vector<OneValueFinding> FiguresPrintedTwoWays(const std::vector<std::vector<std::string>>& pages,
                                                   size_t* read = nullptr);

}  // namespace velmora::print_check
