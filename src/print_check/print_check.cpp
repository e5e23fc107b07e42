#include "print_check/print_check.h"

#include "print_check/table_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

#include "print_check/reading_rules.h"

namespace velmora::print_check {

// Windows-1252 letters: ASCII ones, the accented block and the few letters
// the code page keeps among its punctuation (Š, Œ, Ž, š, œ, ž, Ÿ).
bool IsLetter(unsigned char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  if (c >= 0xC0) return c != 0xD7 && c != 0xF7;
  return c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F;
}
bool IsUpper(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || c == 0x8A ||
         c == 0x8C || c == 0x8E || c == 0x9F;
}
bool IsLower(unsigned char c) { return IsLetter(c) && !IsUpper(c); }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsApostrophe(unsigned char c) { return c == '\'' || c == 0x92; }

unsigned char Lower(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return c;
  }
}
std::string Lowered(const std::string& s) {
  std::string r = s;
  for (char& c : r) c = static_cast<char>(Lower(static_cast<unsigned char>(c)));
  return r;
}

std::string Trimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  const size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

bool HasLetter(const std::string& s) {
  for (unsigned char c : s)
    if (IsLetter(c)) return true;
  return false;
}
bool HasDigit(const std::string& s) {
  for (unsigned char c : s)
    if (IsDigit(c)) return true;
  return false;
}

std::vector<Cell> CellsOf(const std::string& line) {
  std::vector<Cell> cells;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    if (i >= line.size()) break;
    size_t j = i;
    while (j < line.size() && !(line[j] == ' ' && (j + 1 >= line.size() || line[j + 1] == ' '))) ++j;
    cells.push_back({i, j, line.substr(i, j - i)});
    i = j;
  }
  return cells;
}

// An amount or a rate as the studies print it: "1 234", "-12,50 €", "30,00 %".
const std::regex& FigurePattern() {
  static const std::regex figure("(-?)([0-9]{1,3}(?: [0-9]{3})*)(?:,([0-9]+))?( ?(?:\x80|%))?");
  return figure;
}

bool ReadFigure(const std::string& cell, Figure* figure) {
  std::smatch m;
  if (!std::regex_match(cell, m, FigurePattern())) return false;
  std::string digits;
  for (char c : m[2].str())
    if (c != ' ') digits += c;
  double value = std::atof(digits.c_str());
  figure->decimals = static_cast<int>(m[3].length());
  if (figure->decimals > 0) value += std::atof(("0." + m[3].str()).c_str());
  figure->negative = m[1].length() > 0;
  figure->value = figure->negative ? -value : value;
  figure->percent = m[4].str().find('%') != std::string::npos;
  return true;
}

std::vector<Token> TokensOf(const std::string& line) {
  std::vector<Token> tokens;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    size_t j = i;
    while (j < line.size() && line[j] != ' ') ++j;
    if (j > i) tokens.push_back({i, line.substr(i, j - i)});
    i = j;
  }
  return tokens;
}

namespace {

// The token without the punctuation that may close it.
std::string Bare(const std::string& token) {
  size_t end = token.size();
  while (end > 0 && std::string(".,;:)!?").find(token[end - 1]) != std::string::npos) --end;
  size_t start = 0;
  while (start < end && token[start] == '(') ++start;
  return token.substr(start, end - start);
}

bool In(const std::string& word, std::initializer_list<const char*> set) {
  for (const char* s : set)
    if (word == s) return true;
  return false;
}

// Where a unit's figure should stand and does not: "à euros", ": €", "de %",
// "pendant ans"; a sentence ending on the word that announces its figure
// ("est de ."); two words of running text with the figure between them gone
// ("de  et").
std::string HoleIn(const std::string& line) {
  const std::vector<Token> tokens = TokensOf(line);
  const auto isUnit = [](const std::string& u) {
    return In(u, {"euros", "euro", "\x80", "%", "EUR", "ans", "an", "mois", "ann\xE9" "es", "jours", "trimestres"});
  };
  // The unit glued to its label's colon: "Abattement :\x80", "Taux:%".
  for (const Token& t : tokens)
    if (const size_t colon = t.text.find(':'); colon != std::string::npos && isUnit(Bare(t.text.substr(colon + 1))))
      return "\"" + t.text + "\"";
  // Words one blank apart around `k`: a sentence, not a table's cells.
  const auto running = [&](size_t from, size_t to) {
    for (size_t j = from + 1; j <= to && j < tokens.size(); ++j)
      if (tokens[j].start != tokens[j - 1].start + tokens[j - 1].text.size() + 1) return false;
    return to < tokens.size();
  };
  const auto gapBefore = [&](size_t k) { return tokens[k].start - (tokens[k - 1].start + tokens[k - 1].text.size()); };
  for (size_t k = 1; k < tokens.size(); ++k) {
    const std::string unit = Bare(tokens[k].text);
    const std::string before = Lowered(tokens[k - 1].text);
    const bool money = In(unit, {"euros", "euro", "\x80", "%", "EUR"});
    const bool duration = In(unit, {"ans", "an", "mois", "ann\xE9" "es", "jours", "trimestres"});
    if (!money && !duration) continue;
    if (before.back() == ':' && before != ":") return "\"" + tokens[k - 1].text + " " + unit + "\"";
    // A sentence's unit after the blanks its figure would have filled: "percevoir  \x80 par an".
    if (k >= 3 && gapBefore(k) >= 2 && gapBefore(k) <= 3 && running(k - 3, k - 1) &&
        IsLower(static_cast<unsigned char>(tokens[k - 1].text[0])))
      return "\"" + tokens[k - 1].text + "  " + unit + "\"";
    const bool announces =
        money ? In(before, {":", "\xE0", "de", "est", "soit", "sur", "pendant", "=", "environ",
                            "atteindrait", "serait", "sera", "et", "ou", "\xE9valu\xE9",
                            "\xE9valu\xE9" "e", "\xE9valu\xE9s", "\xE9valu\xE9" "es"})
              : In(before, {":", "de", "\xE0", "pendant", "sur", "durant", "depuis", "soit", "est",
                            "et", "ou", "dans"});
    if (announces) return "\"" + tokens[k - 1].text + " " + unit + "\"";
  }
  for (size_t k = 0; k < tokens.size(); ++k) {
    const std::string& t = tokens[k].text;
    const std::string word = Lowered(Bare(t));
    if (In(word, {"de", "entre"}) && k + 1 < tokens.size() &&
        In(tokens[k + 1].text, {"et", "\xE0"}) &&
        tokens[k + 1].start - (tokens[k].start + t.size()) == 2 && k > 0 && HasLetter(tokens[k - 1].text))
      return "\"" + t + "  " + tokens[k + 1].text + "\"";
    // A sentence running on past the blanks of its figure: "un capital de  sera vers\xE9".
    if (In(word, {"de", "\xE0", "est", "soit", "entre", "pendant", "environ"}) && word == t && k >= 2 &&
        k + 2 < tokens.size() && gapBefore(k + 1) >= 2 && gapBefore(k + 1) <= 3 && running(k - 2, k) &&
        running(k + 1, k + 2) && IsLower(static_cast<unsigned char>(tokens[k + 1].text[0])))
      return "\"" + t + "  " + tokens[k + 1].text + "\"";
    if (!In(word, {"de", "\xE0", "est", "soit"})) continue;
    const bool closed = t.size() > word.size() && (t.back() == '.' || t.back() == ',');
    const bool followed = k + 1 < tokens.size() && In(tokens[k + 1].text, {".", ",", ";"});
    if (closed || followed) return "\"" + t + (followed ? " " + tokens[k + 1].text : "") + "\"";
  }
  return {};
}

// A stored date (AAAAMMJJ) printed as it is stored.
bool HasRawDate(const std::string& line) {
  static const std::regex date(
      "(^|[^0-9])(19|20)[0-9]{2}(0[1-9]|1[0-2])(0[1-9]|[12][0-9]|3[01])($|[^0-9])");
  return std::regex_search(line, date);
}

// What the number formatting prints for a division by zero or an overflow;
// "inf." abridges "inférieur".
bool HasNotANumber(const std::string& line) {
  for (const Token& t : TokensOf(line)) {
    std::string w = t.text;
    while (!w.empty() && std::string(",;:)%\x80").find(w.back()) != std::string::npos) w.pop_back();
    if (!w.empty() && w[0] == '-') w.erase(0, 1);
    if (Lowered(w) == "nan" || w == "inf" || w == "INF" || w.find("#INF") != std::string::npos ||
        w.find("#IND") != std::string::npos)
      return true;
  }
  return false;
}

// A decimal point between digits, but in an article's number ("article
// 158.6 du CGI").
bool HasDecimalPoint(const std::string& line) {
  static const std::regex point("[0-9]\\.[0-9]");
  static const std::regex article("(article|art\\.?) +[0-9]+\\.[0-9]", std::regex::icase);
  const std::string without = std::regex_replace(line, article, "");
  return std::regex_search(without, point);
}

// "Emprunt Emprunt": the same word twice, one blank apart.
std::string RepeatedWordIn(const std::string& line) {
  const std::vector<Token> tokens = TokensOf(line);
  for (size_t k = 1; k < tokens.size(); ++k) {
    const Token& a = tokens[k - 1];
    const Token& b = tokens[k];
    if (b.start != a.start + a.text.size() + 1) continue;
    const std::string word = Lowered(b.text);
    if (word.size() < 2 || Lowered(a.text) != word) continue;
    bool letters = true;
    for (unsigned char c : word) letters = letters && (IsLetter(c) || c == '-' || IsApostrophe(c));
    if (letters && !In(word, {"nous", "vous"})) return a.text + " " + b.text;
  }
  return {};
}

// A line that names a taxable base or a duty.
bool NamesTaxableBase(const std::string& line) {
  const std::string l = Lowered(line);
  for (const char* word : {"imposable", "assiette", "taxable", "base d'imposition", "droits "})
    if (l.find(word) != std::string::npos) return true;
  return l.size() >= 6 && l.compare(l.size() - 6, 6, "droits") == 0;
}

}  // namespace

std::vector<std::string> SplitLines(const std::string& page) {
  std::vector<std::string> lines;
  std::istringstream in(page);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  return lines;
}

// The words of a line, one blank between them: a header laid out again.
std::string Collapsed(const std::string& line) {
  std::string r;
  for (const Token& t : TokensOf(line)) r += (r.empty() ? "" : " ") + t.text;
  return r;
}

bool IsFooter(const std::string& line) {
  static const std::regex page("Page [0-9]+/[0-9]+");
  return std::regex_search(line, page);
}

// A total row. A net one ("Total net") is added up too: where it takes off
// what the rows above charge, the allow-list says so.
bool IsTotalLine(const std::vector<Cell>& cells) {
  if (cells.empty()) return false;
  const std::string first = Lowered(cells.front().text);
  return first.rfind("total", 0) == 0 || first.rfind("sous-total", 0) == 0;
}

std::vector<std::pair<Cell, Figure>> FiguresOf(const std::vector<Cell>& cells) {
  std::vector<std::pair<Cell, Figure>> r;
  for (const Cell& c : cells) {
    Figure f;
    if (ReadFigure(c.text, &f)) r.emplace_back(c, f);
  }
  return r;
}

std::string FigureText(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

bool IsColumnHeader(const std::string& line) {
  return !HasDigit(line) && CellsOf(line).size() >= 2;
}

namespace {

// A column header (three cells or more, no figure) over rows that fill only
// the columns left of its second one (the years, the labels): a table with
// no cell. A header (two cells or more) straight over its total: a table
// with no row. A header with nothing under it is a chart's legend as often.
std::string EmptyTableAt(const std::vector<std::string>& lines, size_t at) {
  const std::vector<Cell> header = CellsOf(lines[at]);
  if (header.size() < 2 || IsFooter(lines[at])) return {};
  const auto headerLike = [](const std::string& l) {
    return !Trimmed(l).empty() && !HasDigit(l) && CellsOf(l).size() >= 2;
  };
  if (at > 0 && headerLike(lines[at - 1])) return {};  // a header's further line
  // A header's cell is words, a rank among them ("1\xE8re cot."); never a figure.
  Figure figure;
  for (const Cell& c : header)
    if (!HasLetter(c.text) || ReadFigure(c.text, &figure) || c.text.size() > 40) return {};
  // Right-aligned figures may start a little left of their header.
  const size_t filled = header[1].start > 2 ? header[1].start - 2 : 0;
  // The header's further lines: cells without figures, right under it.
  size_t i = at + 1;
  while (i < lines.size() && headerLike(lines[i])) ++i;
  // Straight over its total: a table with no row.
  size_t first = i;
  while (first < lines.size() && first < i + 4 && Trimmed(lines[first]).empty()) ++first;
  if (first < lines.size()) {
    const std::vector<Cell> total = CellsOf(lines[first]);
    bool figures = IsTotalLine(total);
    Figure f;
    for (size_t k = 1; k < total.size(); ++k) figures = figures && ReadFigure(total[k].text, &f);
    if (figures) return "a column header over no row but its total";
  }
  if (header.size() < 3) return {};
  int blanks = 0;
  int rows = 0;
  for (; i < lines.size(); ++i) {
    const std::string t = Trimmed(lines[i]);
    if (t.empty()) {
      // A wide gap ends the rows, not the header's wait for its first one.
      if (++blanks >= 4 && rows > 0) break;
      continue;
    }
    blanks = 0;
    if (IsFooter(lines[i])) break;
    const std::string& l = lines[i];
    if (l.size() > filled && l.find_first_not_of(' ', filled) != std::string::npos) return {};
    ++rows;
  }
  return rows >= 2 ? "a column header over rows with no figure" : "";
}

// A column of a table that no row fills: under a header of three cells or
// more, two rows or more. The widest of the header's lines gives the
// columns. Its total's row is no row: a blank column totals "0". A table
// that runs to the page's end and goes on under the same header on the
// next page is read whole, on every page it takes.
namespace {

bool ColumnHeaderLike(const std::string& l) {
  if (Trimmed(l).empty() || HasDigit(l) || IsFooter(l)) return false;
  const std::vector<Cell> cells = CellsOf(l);
  if (cells.size() < 2) return false;
  for (const Cell& c : cells)
    if (!HasLetter(c.text) || c.text.size() > 40) return false;
  return true;
}

bool StartsColumnHeader(const std::vector<std::string>& lines, size_t at) {
  return ColumnHeaderLike(lines[at]) && CellsOf(lines[at]).size() >= 3 &&
         (at == 0 || !ColumnHeaderLike(lines[at - 1]));
}

struct ColumnFill {
  std::string header;  // its lines, each cut into its words
  std::vector<Cell> columns;
  std::vector<int> filled, near;
  int rows = 0;
  bool toPageEnd = false;
};

// The header's lines from `at`, each cut into its words; `end` past them.
std::string HeaderKey(const std::vector<std::string>& lines, size_t at, size_t& end,
                      std::vector<Cell>* widest = nullptr) {
  std::string key;
  for (end = at; end < lines.size() && ColumnHeaderLike(lines[end]); ++end) {
    const std::vector<Cell> cells = CellsOf(lines[end]);
    for (const Cell& c : cells) key += c.text + "|";
    key += "\n";
    if (widest && cells.size() > widest->size()) *widest = cells;
  }
  return key;
}

ColumnFill FillUnder(const std::vector<std::string>& lines, size_t at) {
  ColumnFill f;
  size_t i = at;
  f.header = HeaderKey(lines, at, i, &f.columns);
  const std::vector<Cell>& columns = f.columns;
  if (columns.size() < 3) return f;
  // Each cell's column read two ways, its end under or past the header's
  // start, or the header nearest it: a column is empty when both leave it so.
  f.filled.assign(columns.size(), 0);
  f.near.assign(columns.size(), 0);
  int blanks = 0;
  bool afterRow = false;
  size_t labels = std::string::npos;  // where the rows' labels start
  size_t rest = lines.size();         // the first line past the table
  int partRows = 0;                   // under the header last read
  for (; i < lines.size(); ++i) {
    if (Trimmed(lines[i]).empty()) {
      afterRow = false;
      if (++blanks >= 2 && partRows > 0) {
        // A wide gap ends the rows, but for the total under them.
        size_t j = i + 1;
        while (j < lines.size() && j <= i + 2 && Trimmed(lines[j]).empty()) ++j;
        if (j < lines.size() && IsTotalLine(CellsOf(lines[j]))) {
          i = j - 1;
          continue;
        }
        break;
      }
      continue;
    }
    blanks = 0;
    const std::vector<Cell> cells = CellsOf(lines[i]);
    if (!HasLetter(lines[i]) && !HasDigit(lines[i])) continue;  // a band's pattern: "//////"
    if (IsFooter(lines[i])) break;
    if (IsTotalLine(cells)) {
      // A total may close one part of the table ("Total actif"): its rows
      // go on under it, or under the same header again.
      size_t j = i + 1;
      while (j < lines.size() && j <= i + 3 && Trimmed(lines[j]).empty()) ++j;
      size_t end = j;
      if (j < lines.size() && HeaderKey(lines, j, end) == f.header) {
        i = end - 1;
        afterRow = false;
        partRows = 0;
        continue;
      }
      if (j < lines.size() && j <= i + 3) {
        const std::vector<Cell> next = CellsOf(lines[j]);
        if (!next.empty() && !FiguresOf(next).empty() && !IsTotalLine(next) && labels != std::string::npos &&
            next.front().start + 2 >= labels && next.front().start <= labels + 2) {
          i = j - 1;
          afterRow = false;
          continue;
        }
      }
      rest = i + 1;
      break;
    }
    // A year under a column ("Date fin") fills it as a figure does.
    bool figures = !FiguresOf(cells).empty();
    for (size_t k = 1; k < cells.size() && !figures; ++k)
      figures = cells[k].text.size() == 4 && std::all_of(cells[k].text.begin(), cells[k].text.end(),
                                                         [](char ch) { return ch >= '0' && ch <= '9'; });
    if (!figures) {
      // A row with its label only goes on with the table, and so does the
      // rest of a row's text wrapped under its column; text across it ends it.
      if (cells.back().end <= columns[1].start) continue;
      if (!afterRow || cells.front().start + 2 < columns[1].start) break;
    } else {
      ++f.rows;
      ++partRows;
      afterRow = true;
      if (labels == std::string::npos) labels = cells.front().start;
    }
    for (const Cell& c : cells) {
      size_t column = 0, nearest = 0;
      size_t best = std::string::npos;
      for (size_t k = 0; k < columns.size(); ++k) {
        if (columns[k].start < c.end) column = k;
        const size_t gap = c.end <= columns[k].start ? columns[k].start - c.end
                           : columns[k].end <= c.start ? c.start - columns[k].end
                                                       : 0;
        if (gap < best) best = gap, nearest = k;
      }
      ++f.filled[column];
      ++f.near[nearest];
    }
  }
  // Nothing but blanks and the page's footer under the last row.
  f.toPageEnd = true;
  if (rest < lines.size()) i = rest;
  for (; i < lines.size() && f.toPageEnd; ++i) f.toPageEnd = Trimmed(lines[i]).empty() || IsFooter(lines[i]);
  return f;
}

// The table a page's first table goes on from: the previous page's last,
// under the same header, run to that page's end. Its rows are added to f.
void AddTableContinued(const std::vector<std::vector<std::string>>& pages, size_t page, size_t at,
                       ColumnFill& f, int depth = 0) {
  if (page == 0 || depth > 50) return;
  for (size_t k = 0; k < at; ++k)
    if (StartsColumnHeader(pages[page], k)) return;
  const std::vector<std::string>& before = pages[page - 1];
  size_t last = before.size();
  for (size_t k = 0; k < before.size(); ++k)
    if (StartsColumnHeader(before, k)) last = k;
  if (last == before.size()) return;
  ColumnFill g = FillUnder(before, last);
  if (!g.toPageEnd || g.header != f.header || g.columns.size() != f.columns.size()) return;
  AddTableContinued(pages, page - 1, last, g, depth + 1);
  for (size_t k = 0; k < f.columns.size(); ++k) {
    f.filled[k] += g.filled[k];
    f.near[k] += g.near[k];
  }
  f.rows += g.rows;
}

}  // namespace

std::string EmptyColumnAt(const std::vector<std::vector<std::string>>& pages, size_t page, size_t at) {
  const std::vector<std::string>& lines = pages[page];
  if (!StartsColumnHeader(lines, at)) return {};
  ColumnFill f = FillUnder(lines, at);
  if (f.columns.size() < 3) return {};
  // A part after a total under the same header was read with the first.
  size_t before = at;
  while (before > 0 && before + 3 >= at && Trimmed(lines[before - 1]).empty()) --before;
  if (before > 0 && IsTotalLine(CellsOf(lines[before - 1]))) {
    for (size_t k = 0; k + 1 < before; ++k) {
      size_t end = k;
      if (StartsColumnHeader(lines, k) && HeaderKey(lines, k, end) == f.header) return {};
    }
  }
  AddTableContinued(pages, page, at, f);
  // And the pages it goes on to.
  for (size_t next = page + 1, depth = 0; f.toPageEnd && next < pages.size() && depth < 50; ++next, ++depth) {
    const std::vector<std::string>& after = pages[next];
    size_t first = after.size();
    for (size_t k = 0; k < after.size() && first == after.size(); ++k)
      if (StartsColumnHeader(after, k)) first = k;
    if (first == after.size()) break;
    const ColumnFill g = FillUnder(after, first);
    if (g.header != f.header || g.columns.size() != f.columns.size()) break;
    for (size_t k = 0; k < f.columns.size(); ++k) {
      f.filled[k] += g.filled[k];
      f.near[k] += g.near[k];
    }
    f.rows += g.rows;
    f.toPageEnd = g.toPageEnd;
  }
  if (f.rows < 2) return {};
  for (size_t k = 1; k < f.columns.size(); ++k)
    if (!f.filled[k] && !f.near[k])
      return "\"" + f.columns[k].text + "\" empty on its " + std::to_string(f.rows) + " rows";
  return {};
}

// A label, its colon and nothing after it: at the line's end, or with
// another label as the next cell ("Fax :      E-Mail :"). A sentence that
// announces the list or the table under it is no label.
bool AnnouncesWhatFollows(const std::string& label) {
  std::vector<Token> words;
  for (const Token& t : TokensOf(label.substr(0, label.size() - 1)))
    if (HasLetter(t.text)) words.push_back(t);
  if (words.size() >= 8 || words.empty()) return true;
  const std::string last = Lowered(Bare(words.back().text));
  const std::string first = Lowered(Bare(words.front().text));
  return In(last, {"suivant", "suivante", "suivants", "suivantes"}) ||
         (words.size() <= 2 && In(first, {"remarque", "remarques", "nota"})) || Lowered(label) == "pour m\xE9moire :";
}

std::string LabelHoleIn(const std::string& line) {
  const std::vector<Cell> cells = CellsOf(line);
  for (size_t k = 0; k < cells.size(); ++k) {
    // The colon may stand in a column of its own, apart from its label.
    const std::string t = cells[k].text == ":" && k > 0 ? cells[k - 1].text + " :" : cells[k].text;
    if (t.size() < 2 || t.back() != ':' || !HasLetter(t) || AnnouncesWhatFollows(t)) continue;
    const bool last = k + 1 == cells.size();
    const bool labelNext = !last && cells[k + 1].text.back() == ':' && HasLetter(cells[k + 1].text);
    if (last || labelNext) return "\"" + t + "\" with nothing after it";
  }
  return {};
}

// An ellipsis in place of a text's end; "(…)", "[…]" and a paragraph
// "…" mark an elision in a quoted text of the law.
std::string ShortenedIn(const std::string& line) {
  for (size_t i = line.find('\x85'); i != std::string::npos; i = line.find('\x85', i + 1)) {
    const bool elision = i > 0 && i + 1 < line.size() &&
                         ((line[i - 1] == '(' && line[i + 1] == ')') || (line[i - 1] == '[' && line[i + 1] == ']') ||
                          (line[i - 1] == '"' && line[i + 1] == '"'));
    if (!elision) {
      const size_t a = line.rfind(' ', i);
      const size_t b = line.find(' ', i);
      return "\"" + line.substr(a == std::string::npos ? 0 : a + 1, b == std::string::npos ? b : b - (a == std::string::npos ? 0 : a + 1)) + "\"";
    }
  }
  return {};
}

// "- 2 056": a figure's cell whose sign stands apart from it.
std::string SignBlankIn(const std::string& line) {
  for (const Cell& c : CellsOf(line)) {
    size_t at = 0;
    if (c.text.size() > 2 && c.text[0] == '-' && c.text[1] == ' ') at = 0;
    else if (const size_t p = c.text.find(" - "); p != std::string::npos && p > 0 && c.text[p - 1] == ':')
      at = p + 1;
    else
      continue;
    Figure f;
    if (IsDigit(static_cast<unsigned char>(c.text[at + 2])) && ReadFigure(c.text.substr(at + 2), &f))
      return "\"" + c.text.substr(at) + "\"";
  }
  return {};
}

// A run of five digits or more with no thousands blank. Not a figure: a
// postal code (before its town's name), an article's number, a reference
// glued to letters or starting with 0, decimals.
std::string ThousandsIn(const std::string& line) {
  const std::string low = Lowered(line);
  for (size_t i = 0; i < line.size();) {
    if (!IsDigit(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < line.size() && IsDigit(static_cast<unsigned char>(line[j]))) ++j;
    const size_t start = i;
    i = j;
    if (j - start < 5 || HasRawDate(line.substr(start, j - start))) continue;  // a raw date's own kind
    const unsigned char before = start > 0 ? line[start - 1] : ' ';
    const unsigned char after = j < line.size() ? line[j] : ' ';
    if (IsLetter(before) || IsLetter(after) || before == ',' || before == '.' || before == '/' ||
        before == '-' || after == '-' || after == '/' || line[start] == '0')
      continue;
    const bool postal = j - start == 5 && j + 2 < line.size() && line[j] == ' ' &&
                        IsUpper(static_cast<unsigned char>(line[j + 1]));
    const size_t word = low.find_last_not_of(' ', start > 0 ? start - 1 : 0);
    const std::string lead = word == std::string::npos ? "" : low.substr(0, word + 1);
    const auto endsWith = [&](const char* w) {
      const size_t n = std::strlen(w);
      return lead.size() >= n && lead.compare(lead.size() - n, n, w) == 0 &&
             (lead.size() == n || !IsLetter(static_cast<unsigned char>(lead[lead.size() - n - 1])));
    };
    if (postal || endsWith("article") || endsWith("art") || endsWith("art.") || endsWith("n\xB0"))
      continue;
    return "\"" + line.substr(start, j - start) + "\"";
  }
  return {};
}

// A figure glued to the word after it ("10ans"; ordinals aside: 1er, 2ème),
// or to its "%" ("59%"), a full stop glued to the next sentence
// ("charges.Les"; addresses aside).
std::string GluedIn(const std::string& line) {
  const std::string low = Lowered(line);
  const bool address = low.find('@') != std::string::npos || low.find("www") != std::string::npos ||
                       low.find("http") != std::string::npos;
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    const unsigned char c = line[i];
    // French sets a blank between a figure and its "%". Read in running
    // text only, the figure one blank after a word: in a table or a chart
    // the reading of the layout may close a narrow blank up.
    if (IsDigit(c) && line[i + 1] == '%') {
      size_t s = i;
      while (s > 0 && (IsDigit(static_cast<unsigned char>(line[s - 1])) || line[s - 1] == ',')) --s;
      if (s >= 3 && line[s - 1] == ' ' && IsLower(static_cast<unsigned char>(line[s - 2])))
        return "\"" + line.substr(s, i + 2 - s) + "\"";
      // A label's value: "Taux : 5%", "Taux:5%".
      if ((s >= 2 && line[s - 1] == ' ' && line[s - 2] == ':') || (s >= 1 && line[s - 1] == ':'))
        return "\"" + line.substr(s, i + 2 - s) + "\"";
      continue;
    }
    if (i + 2 >= line.size()) continue;
    if (IsDigit(c) && IsLower(static_cast<unsigned char>(line[i + 1])) && IsLower(static_cast<unsigned char>(line[i + 2]))) {
      size_t s = i;
      while (s > 0 && IsDigit(static_cast<unsigned char>(line[s - 1]))) --s;
      if (s > 0 && IsLetter(static_cast<unsigned char>(line[s - 1]))) continue;  // a code: G53ab
      size_t e = i + 1;
      while (e < line.size() && IsLetter(static_cast<unsigned char>(line[e]))) ++e;
      const std::string suffix = low.substr(i + 1, e - i - 1);
      if (In(suffix, {"er", "re", "res", "\xE8re", "ers", "\xE8res", "\xE8me", "\xE8mes", "eme", "emes", "nd", "nde",
                      "nds", "ndes", "es"}))
        continue;
      return "\"" + line.substr(s, e - s) + "\"";
    }
    if (c == '.' && !address && i > 0 && i + 2 < line.size()) {
      const unsigned char b = line[i - 1];
      if ((IsLower(b) || IsDigit(b) || b == 0x80 || b == '%' || b == ')') &&
          IsUpper(static_cast<unsigned char>(line[i + 1])) && IsLower(static_cast<unsigned char>(line[i + 2]))) {
        size_t s = line.rfind(' ', i);
        s = s == std::string::npos ? 0 : s + 1;
        size_t e = line.find(' ', i);
        return "\"" + line.substr(s, e == std::string::npos ? e : e - s) + "\"";
      }
    }
  }
  return {};
}

// ".." closing a sentence; three dots or more are a leader or an elision.
std::string DoubleStopIn(const std::string& line) {
  for (size_t i = line.find(".."); i != std::string::npos; i = line.find("..", i + 1)) {
    if ((i > 0 && line[i - 1] == '.') || (i + 2 < line.size() && line[i + 2] == '.')) {
      while (i + 1 < line.size() && line[i + 1] == '.') ++i;
      continue;
    }
    size_t s = line.rfind(' ', i);
    s = s == std::string::npos ? 0 : s + 1;
    return "\"" + line.substr(s, i + 2 - s) + "\"";
  }
  return {};
}

// What follows a label's last colon: its value as printed.
std::string ValueAfterColon(const std::string& line) {
  const size_t colon = line.rfind(':');
  if (colon == std::string::npos || colon == 0 || !HasLetter(line.substr(0, colon))) return {};
  return Trimmed(line.substr(colon + 1));
}

bool IsEuroUnit(const std::string& unit) { return In(unit, {"\x80", "euros", "euro", "EUR"}); }

// A value that reads as an amount: its figure and whether it names euros.
bool ReadAmount(const std::string& value, double* figure, bool* euros) {
  const size_t blank = value.rfind(' ');
  std::string number = value;
  *euros = false;
  if (blank != std::string::npos && IsEuroUnit(value.substr(blank + 1))) {
    number = Trimmed(value.substr(0, blank));
    *euros = true;
  } else if (!value.empty() && static_cast<unsigned char>(value.back()) == 0x80) {
    number = Trimmed(value.substr(0, value.size() - 1));
    *euros = true;
  }
  Figure f;
  if (!ReadFigure(number, &f) || f.percent) return false;
  *figure = f.value;
  return true;
}

// A line drawn across: "_____", "-----", "=====".
bool IsRule(const std::string& t) {
  return t.size() >= 3 && t.find_first_not_of("_-= ") == std::string::npos;
}

// A label's 0 in a block of amounts: without its unit where the lines
// around it name euros ("Capital restant d\xFB :0" under "20 000 \x80"), or
// the base of a balance that it leaves negative ("Valeur de cession : 0 \x80"
// over "Solde de cession : -47 515 \x80"): a figure the study does not have,
// printed as if it had it. In running text, an amount of 0 ("un revenu de
// 0 \x80").
std::string ZeroAt(const std::vector<std::string>& lines, size_t at) {
  const std::vector<Token> tokens = TokensOf(lines[at]);
  for (size_t k = 1; k + 1 < tokens.size(); ++k) {
    const std::string before = Lowered(tokens[k - 1].text);
    if (tokens[k].text == "0" && IsEuroUnit(Bare(tokens[k + 1].text)) &&
        tokens[k].start == tokens[k - 1].start + tokens[k - 1].text.size() + 1 &&
        In(before, {"de", "\xE0", "est", "soit", "sera", "serait", "atteindrait"}))
      return "\"" + tokens[k - 1].text + " 0 " + tokens[k + 1].text + "\" in a sentence";
  }
  double zero = 0;
  bool euros = false;
  if (!ReadAmount(ValueAfterColon(lines[at]), &zero, &euros) || zero != 0) return {};
  // The block: the lines of labels and their amounts next to this one.
  int inEuros = 0;
  bool negativeBalance = false;  // a balance below it left negative
  for (const int step : {-1, 1}) {
    int blanks = 0;
    for (long i = static_cast<long>(at) + step; i >= 0 && i < static_cast<long>(lines.size()); i += step) {
      if (Trimmed(lines[static_cast<size_t>(i)]).empty()) {
        if (++blanks >= 2) break;
        continue;
      }
      blanks = 0;
      double v = 0;
      bool e = false;
      const std::string& l = lines[static_cast<size_t>(i)];
      if (IsRule(Trimmed(l))) continue;  // the line a balance is drawn under
      if (!ReadAmount(ValueAfterColon(l), &v, &e)) break;
      inEuros += e;
      const std::string label = Lowered(Trimmed(l));
      if (step > 0 && v < 0 && (label.rfind("solde", 0) == 0 || label.rfind("reste", 0) == 0))
        negativeBalance = true;
    }
  }
  if (!euros && inEuros > 0) return "a 0 without its unit among amounts in euros";
  if (euros && negativeBalance) return "a 0 the balance under it is drawn from";
  return {};
}

// The last word of a line of running text printed again at the start of
// the next ("du\ndu"): a repeated word the line break hides.
std::string RepeatedOverBreak(const std::vector<std::string>& lines, size_t at) {
  if (at + 1 >= lines.size()) return {};
  const std::vector<Token> a = TokensOf(lines[at]);
  const std::vector<Token> b = TokensOf(lines[at + 1]);
  if (a.size() < 4 || b.empty()) return {};
  // Both lines are a paragraph's, not a table's: words one blank apart,
  // the next line going on from the paragraph's margin.
  for (size_t k = 1; k < a.size(); ++k)
    if (a[k].start != a[k - 1].start + a[k - 1].text.size() + 1) return {};
  if (b.size() > 1 && b[1].start != b[0].start + b[0].text.size() + 1) return {};
  if (b.front().start > a.front().start + 2) return {};
  const Token& last = a.back();
  // A sentence runs on in small letters; a name in capitals ending a line
  // and starting the next is a list's two items.
  if (!IsLower(static_cast<unsigned char>(last.text[0]))) return {};
  const std::string word = Lowered(last.text);
  if (word.size() < 2 || Lowered(b.front().text) != word || In(word, {"nous", "vous"})) return {};
  for (unsigned char c : word)
    if (!IsLetter(c) && c != '-' && !IsApostrophe(c)) return {};
  return last.text + " / " + b.front().text;
}

bool IsVowel(unsigned char c) {
  const unsigned char l = Lower(c);
  return std::strchr("aeiouy", l) != nullptr ||
         (l != 0 && std::strchr("\xE0\xE2\xE4\xE9\xE8\xEA\xEB\xEE\xEF\xF4\xF6\xF9\xFB\xFC\xFF\xE6\x9C", l) != nullptr);
}

// Whether a word may be broken between `left` and `right` as French breaks
// it: between syllables (a consonant goes with the vowel after it, two
// consonants part unless they sound as one: "pl", "tr", "ch", ...), a vowel
// on either side, and never its last one or two letters alone.
bool BreaksBetweenSyllables(const std::string& left, const std::string& right) {
  if (left.size() < 2 || right.size() < 3) return false;
  bool vowelLeft = false, vowelRight = false;
  for (unsigned char c : left) vowelLeft = vowelLeft || IsVowel(c);
  for (unsigned char c : right) vowelRight = vowelRight || IsVowel(c);
  if (!vowelLeft || !vowelRight) return false;
  const unsigned char a = Lower(static_cast<unsigned char>(left.back()));
  const unsigned char b = Lower(static_cast<unsigned char>(right.front()));
  if (!IsLetter(a) || !IsLetter(b)) return true;
  if (IsVowel(a) && IsVowel(b)) return false;
  if (!IsVowel(a) && IsVowel(b)) return false;
  if (!IsVowel(a) && !IsVowel(b)) {
    const std::string pair{static_cast<char>(a), static_cast<char>(b)};
    return !In(pair, {"bl", "br", "ch", "cl", "cr", "dr", "fl", "fr", "gl", "gn", "gr", "ph", "pl",
                      "pr", "th", "tr", "vr"});
  }
  return true;
}

}  // namespace

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Hole: return "hole";
    case Kind::RawDate: return "raw-date";
    case Kind::NotANumber: return "not-a-number";
    case Kind::DecimalPoint: return "decimal-point";
    case Kind::EmptyTable: return "empty-table";
    case Kind::RepeatedLine: return "repeated-line";
    case Kind::RepeatedWord: return "repeated-word";
    case Kind::NegativeBase: return "negative-base";
    case Kind::WrongTotal: return "wrong-total";
    case Kind::Spelling: return "spelling";
    case Kind::BrokenWord: return "broken-word";
    case Kind::Shortened: return "shortened";
    case Kind::SignBlank: return "sign-blank";
    case Kind::Thousands: return "thousands";
    case Kind::Glued: return "glued";
    case Kind::DoubleStop: return "double-stop";
    case Kind::Zero: return "zero";
    case Kind::Agreement: return "agreement";
    case Kind::Placeholder: return "placeholder";
    case Kind::BlankStop: return "blank-stop";
    case Kind::Accent: return "accent";
    case Kind::EmptyPage: return "empty-page";
    case Kind::EmptyColumn: return "empty-column";
    case Kind::Fact: return "fact";
    case Kind::Cover: return "cover";
    case Kind::OldName: return "old-name";
    case Kind::OneValue: return "one-value";
    case Kind::Decimals: return "decimals";
    case Kind::Reference: return "reference";
  }
  return "?";
}

bool KindFromName(const std::string& name, Kind* kind) {
  for (Kind k : {Kind::Hole, Kind::RawDate, Kind::NotANumber, Kind::DecimalPoint, Kind::EmptyTable,
                 Kind::RepeatedLine, Kind::RepeatedWord, Kind::NegativeBase, Kind::WrongTotal,
                 Kind::Spelling, Kind::BrokenWord, Kind::Shortened, Kind::SignBlank,
                 Kind::Thousands, Kind::Glued, Kind::DoubleStop, Kind::Zero, Kind::Agreement,
                 Kind::Placeholder, Kind::BlankStop, Kind::Accent, Kind::EmptyPage, Kind::EmptyColumn,
                 Kind::Fact, Kind::Cover, Kind::OldName, Kind::OneValue, Kind::Decimals, Kind::Reference}) {
    if (name == KindName(k)) {
      *kind = k;
      return true;
    }
  }
  return false;
}

namespace {

// The words of a line: letters, with the apostrophes and hyphens inside
// them; a word glued to a figure ("1ère", "757B") is a reference, not a word.
std::vector<Token> WordsOf(const std::string& line) {
  std::vector<Token> words;
  size_t i = 0;
  const auto letter = [&](size_t p) { return p < line.size() && IsLetter(static_cast<unsigned char>(line[p])); };
  while (i < line.size()) {
    if (!letter(i)) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < line.size()) {
      if (letter(j)) {
        ++j;
      } else if ((IsApostrophe(static_cast<unsigned char>(line[j])) || line[j] == '-') && letter(j + 1)) {
        j += 2;
      } else {
        break;
      }
    }
    const bool glued = (i > 0 && IsDigit(static_cast<unsigned char>(line[i - 1]))) ||
                       (j < line.size() && IsDigit(static_cast<unsigned char>(line[j])));
    if (!glued && j - i >= 2) words.push_back({i, line.substr(i, j - i)});
    i = j;
  }
  return words;
}

std::vector<std::string> PartsOf(const std::string& word) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t p = word.find('-'); p != std::string::npos; p = word.find('-', start)) {
    parts.push_back(word.substr(start, p - start));
    start = p + 1;
  }
  parts.push_back(word.substr(start));
  return parts;
}

std::string WordAt(const std::string& line, size_t start) {
  for (const Token& w : WordsOf(line))
    if (w.start == start) return w.text;
  return {};
}

// The line and column of the end of a word broken by a hyphen at the end of
// line `i`: the word of the next line or the one after, centred under it;
// npos when there is none.
std::pair<size_t, size_t> BrokenWordEnd(const std::vector<std::string>& lines, size_t i, const Token& w) {
  if (w.start + w.text.size() >= lines[i].size() || lines[i][w.start + w.text.size()] != '-')
    return {0, std::string::npos};
  const double centre = static_cast<double>(w.start) + static_cast<double>(w.text.size() + 1) / 2;
  for (size_t n = i + 1; n < lines.size() && n <= i + 2; ++n) {
    for (const Token& e : WordsOf(lines[n])) {
      const double c = static_cast<double>(e.start) + static_cast<double>(e.text.size()) / 2;
      if (std::fabs(c - centre) <= 4 || (e.start + 2 >= w.start && e.start <= w.start + 2)) return {n, e.start};
    }
  }
  return {0, std::string::npos};
}

// A word of a page; one broken over two lines is joined, `left` and `right`
// its two parts as printed.
struct PageWord {
  size_t line = 0;
  Token word;
  std::string left, right;
};

std::vector<PageWord> WordsOfPage(const std::vector<std::string>& lines) {
  std::vector<PageWord> words;
  std::set<std::pair<size_t, size_t>> joined;  // the ends of broken words, read with their start
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    for (Token w : WordsOf(line)) {
      if (joined.count({i, w.start})) continue;
      PageWord pw{i, w, {}, {}};
      if (const size_t end = w.start + w.text.size();
          end + 1 == line.size() || (end + 1 < line.size() && line[end] == '-' && line[end + 1] == ' ')) {
        // A header's word broken at the end of its line, its end under it.
        if (const auto next = BrokenWordEnd(lines, i, w); next.second != std::string::npos) {
          joined.insert(next);
          pw.left = w.text;
          pw.right = WordAt(lines[next.first], next.second);
          pw.word.text += pw.right;
        }
      }
      words.push_back(std::move(pw));
    }
  }
  return words;
}

// The part of a word's start after its last hyphen or apostrophe.
std::string LastPart(const std::string& w) {
  size_t p = w.size();
  while (p > 0 && w[p - 1] != '-' && !IsApostrophe(static_cast<unsigned char>(w[p - 1]))) --p;
  return w.substr(p);
}

// A plural determiner before a word in the singular ("les impôt"), or before
// an article of its own ("des l'emprunt"). Names, codes and figures aside; a
// "les" that stands for the things named before a verb ("il les verse") is
// no determiner.
std::string AgreementIn(const std::string& line) {
  const std::vector<Token> words = WordsOf(line);
  for (size_t k = 1; k < words.size(); ++k) {
    const Token& a = words[k - 1];
    const Token& b = words[k];
    if (b.start != a.start + a.text.size() + 1 || line[a.start + a.text.size()] != ' ') continue;
    const std::string det = Lowered(a.text);
    if (!In(det, {"les", "des", "ces", "mes", "tes", "ses", "nos", "vos", "leurs", "aux", "plusieurs",
                  "quelques"}))
      continue;
    const std::string& w = b.text;
    const std::string shown = "\"" + a.text + " " + w + "\"";
    const size_t apostrophe = w.find_first_of("'\x92");
    if (apostrophe != std::string::npos && apostrophe <= 1 && In(Lowered(w.substr(0, apostrophe)), {"l", "d"}))
      return shown;
    bool lower = true;
    for (unsigned char c : w) lower = lower && (IsLower(c) || c == '-' || IsApostrophe(c));
    if (!lower || w.size() < 3) continue;
    const unsigned char last = static_cast<unsigned char>(w.back());
    if (last == 's' || last == 'x' || last == 'z') continue;
    // An ordinal before the plural it counts ("aux quatri\xE8me \xE0 avant-dernier alin\xE9" "as").
    if (w.size() > 4 && w.compare(w.size() - 4, 4, "i\xE8me") == 0) continue;
    if (In(w, {"quatre", "cinq", "sept", "huit", "neuf", "onze", "douze", "treize", "quatorze", "quinze",
               "seize", "vingt", "trente", "quarante", "cinquante", "soixante", "cent", "mille", "non",
               "prorata"}))
      continue;
    if (det == "les") {
      const std::string before = k >= 2 ? Lowered(words[k - 2].text) : "";
      const bool asked = before.size() > 5 && (before.compare(before.size() - 5, 5, "-vous") == 0 ||
                                                before.compare(before.size() - 5, 5, "-nous") == 0);
      if (asked ||
          In(before, {"il", "elle", "on", "nous", "vous", "ils", "elles", "qui", "que", "ne", "je", "tu", "se"}) ||
          (before.size() > 1 && IsApostrophe(static_cast<unsigned char>(before.back()))))
        continue;
      // A subject before it: "le dossier les porte", "l'administration les prend".
      const std::string subject = k >= 3 ? Lowered(words[k - 3].text) : "";
      if (In(subject, {"le", "la", "leur", "son", "sa", "ce", "cet", "cette", "un", "une", "chaque", "notre",
                       "votre", "mon", "ma"}) ||
          (before.size() > 2 && before[0] == 'l' && IsApostrophe(static_cast<unsigned char>(before[1]))))
        continue;
      const auto ends = [&](const char* e) {
        const size_t n = std::strlen(e);
        return w.size() > n && w.compare(w.size() - n, n, e) == 0;
      };
      if ((ends("er") || ends("ir") || ends("re")) &&
          In(before, {"pour", "de", "sans", "\xE0", "afin", "peut", "peuvent", "pouvez", "pourrez", "doit",
                      "doivent", "devez", "faut", "va", "vont", "allez", "et"}))
        continue;
    }
    return shown;
  }
  return {};
}

// Text that stands in for what was to be written: a cell of three full stops,
// or a value of them after a label ("Objet : ..."), the model's "Tab 1",
// "XXX", "???".
std::string PlaceholderIn(const std::string& line) {
  static const std::regex model("(^|[^A-Za-z0-9])(Tab|Colonne) [0-9]+($|[^0-9])");
  if (std::regex_search(line, model)) return "a model's cell";
  for (const Cell& c : CellsOf(line)) {
    std::string t = c.text;
    if (const size_t colon = t.rfind(':'); colon != std::string::npos && colon > 0) t = Trimmed(t.substr(colon + 1));
    const bool dots = t.size() >= 3 && t.size() <= 5 && t.find_first_not_of('.') == std::string::npos;
    if (dots || t == "\x85" || In(t, {"XXX", "xxx", "???", "TITRE"})) return "\"" + c.text + "\"";
  }
  return {};
}

// A blank before a comma or a full stop closing a word ("du CGI ."), or a
// cell opening on the comma that should close the one before ("3,50 %
// , soit 2,90 %"): a text whose end was left out, or a slip.
std::string BlankBeforeStopIn(const std::string& line) {
  for (size_t i = 2; i < line.size(); ++i) {
    if (line[i] != ',' && line[i] != '.') continue;
    if (line[i - 1] != ' ') continue;
    if (i + 1 < line.size() && line[i + 1] != ' ') continue;  // ".5", "...", ",00"
    size_t w = line.find_last_not_of(' ', i - 1);
    if (w == std::string::npos) continue;
    const unsigned char b = static_cast<unsigned char>(line[w]);
    if (!(IsLetter(b) || IsDigit(b) || b == 0x80 || b == '%' || b == ')' || b == 0xBB)) continue;
    // A stop alone in its cell is a table's, not a sentence's.
    const size_t next = line.find_first_not_of(' ', i + 1);
    if (i - w > 2 && (next == std::string::npos || next > i + 2)) continue;
    size_t s = line.rfind(' ', w);
    s = s == std::string::npos ? 0 : s + 1;
    return "\"" + Collapsed(line.substr(s, i + 1 - s)) + "\"";
  }
  return {};
}

// A page, or a Word file's section, that prints its running header and
// footer and nothing else: its lines but the footer's (a cover or a divider
// has none) are one or two titles, no figure, no sentence and no picture.
// The line of the first title; npos for a page with something to say.
size_t EmptyPageTitle(const std::vector<std::string>& lines) {
  bool footer = false;
  std::vector<size_t> content;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string t = Trimmed(lines[i]);
    if (t.empty()) continue;
    if (t == kPictureLine) return std::string::npos;
    if (IsFooter(lines[i])) {
      footer = true;
      continue;
    }
    if (HasDigit(t) || t.back() == '.' || t.back() == ':' || content.size() == 2) return std::string::npos;
    content.push_back(i);
  }
  return footer && !content.empty() ? content.front() : std::string::npos;
}

}  // namespace

std::vector<std::string> AccentedVariants(const std::string& word) {
  std::vector<std::string> r;
  if (word.size() < 5 || !IsLetter(static_cast<unsigned char>(word[0]))) return r;
  for (size_t i = 1; i < word.size(); ++i)
    if (!IsLower(static_cast<unsigned char>(word[i]))) return r;
  const std::string low = Lowered(word);
  // A closing "e" or "es" tells a form of its own (versé, versée, verse).
  size_t end = low.size();
  if (low.back() == 's') --end;
  if (end > 0 && low[end - 1] == 'e') --end;
  // A capital goes without its accent in print (Etude): the others may not.
  for (size_t i = IsUpper(static_cast<unsigned char>(word[0])) ? 1 : 0; i < end; ++i) {
    const char* accents = nullptr;
    switch (low[i]) {
      case 'e': accents = "\xE9\xE8\xEA"; break;
      case 'a': accents = "\xE2"; break;
      case 'i': accents = "\xEE"; break;
      case 'o': accents = "\xF4"; break;
      case 'u': accents = "\xFB"; break;
      case 'c':
        if (i + 1 < low.size() && std::strchr("aou", low[i + 1])) accents = "\xE7";
        break;
      default: break;
    }
    for (const char* a = accents; a && *a; ++a) {
      std::string v = low;
      v[i] = *a;
      r.push_back(v);
    }
  }
  return r;
}

namespace {

}  // namespace

std::vector<std::vector<std::string>> PageLinesOf(const std::string& text) {
  std::vector<std::vector<std::string>> pages;
  size_t start = 0;
  for (size_t f = text.find('\f'); f != std::string::npos; f = text.find('\f', start)) {
    pages.push_back(SplitLines(text.substr(start, f - start)));
    start = f + 1;
  }
  if (start < text.size()) pages.push_back(SplitLines(text.substr(start)));
  return pages;
}

std::vector<Finding> CheckText(const std::string& file, const std::string& text,
                               const WordKnown& known, const WordKnown& accented) {
  std::vector<Finding> findings;
  const std::vector<std::vector<std::string>> pageLines = PageLinesOf(text);
  for (size_t p = 0; p < pageLines.size(); ++p) {
    const std::vector<std::string>& lines = pageLines[p];
    const auto add = [&](size_t i, Kind kind, const std::string& shown, const std::string& detail) {
      findings.push_back({file, static_cast<int>(p + 1), static_cast<int>(i + 1), kind, shown, detail});
    };
    if (const size_t title = EmptyPageTitle(lines); title != std::string::npos && p > 0)
      add(title, Kind::EmptyPage, Trimmed(lines[title]), "a page with its header and nothing under it");
    std::string previous;
    size_t previousIndent = 0;
    std::vector<std::vector<PageWord>> wordsAt(lines.size());
    for (PageWord& w : WordsOfPage(lines)) wordsAt[w.line].push_back(std::move(w));
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      const std::string t = Trimmed(line);
      if (t.empty()) continue;
      const std::string hole = HoleIn(line);
      if (!hole.empty()) add(i, Kind::Hole, t, hole);
      if (const std::string a = AgreementIn(line); !a.empty()) add(i, Kind::Agreement, t, a);
      if (const std::string p = PlaceholderIn(line); !p.empty()) add(i, Kind::Placeholder, t, p);
      if (const std::string b = BlankBeforeStopIn(line); !b.empty() && hole.empty()) add(i, Kind::BlankStop, t, b);
      if (HasRawDate(line)) add(i, Kind::RawDate, t, "");
      if (HasNotANumber(line)) add(i, Kind::NotANumber, t, "");
      if (HasDecimalPoint(line)) add(i, Kind::DecimalPoint, t, "");
      if (const std::string e = EmptyTableAt(lines, i); !e.empty()) add(i, Kind::EmptyTable, t, e);
      if (const std::string e = EmptyColumnAt(pageLines, p, i); !e.empty()) add(i, Kind::EmptyColumn, t, e);
      // The same text where the line before stood: not a running header's
      // title over the page's own.
      const size_t indent = line.find_first_not_of(' ');
      if (t == previous && indent == previousIndent && HasLetter(t)) add(i, Kind::RepeatedLine, t, "");
      if (const std::string w = RepeatedWordIn(line); !w.empty()) add(i, Kind::RepeatedWord, t, w);
      if (NamesTaxableBase(line)) {
        for (const auto& [c, f] : FiguresOf(CellsOf(line)))
          if (f.negative && f.value != 0) {
            add(i, Kind::NegativeBase, t, c.text);
            break;
          }
      }
      if (const std::string w = WrongTotalAt(pageLines, p, i); !w.empty()) add(i, Kind::WrongTotal, t, w);
      if (const std::string w = WrongRowTotalAt(lines, i); !w.empty()) add(i, Kind::WrongTotal, t, w);
      if (const std::string h = LabelHoleIn(line); !h.empty()) add(i, Kind::Hole, t, h);
      if (const std::string s = ShortenedIn(line); !s.empty()) add(i, Kind::Shortened, t, s);
      if (const std::string s = SignBlankIn(line); !s.empty()) add(i, Kind::SignBlank, t, s);
      if (const std::string s = ThousandsIn(line); !s.empty()) add(i, Kind::Thousands, t, s);
      if (const std::string s = GluedIn(line); !s.empty()) add(i, Kind::Glued, t, s);
      if (const std::string s = DoubleStopIn(line); !s.empty()) add(i, Kind::DoubleStop, t, s);
      if (const std::string z = ZeroAt(lines, i); !z.empty()) add(i, Kind::Zero, t, z);
      if (const std::string w = RepeatedOverBreak(lines, i); !w.empty()) add(i, Kind::RepeatedWord, t, w);
      for (const LineFinding& r : ReadingFindingsAt(pageLines, p, i))
        if (std::none_of(findings.begin(), findings.end(), [&](const Finding& f) {
              return f.page == static_cast<int>(p + 1) && f.line == static_cast<int>(i + 1) && f.kind == r.kind;
            }))
          add(i, r.kind, t, r.detail);
      for (const PageWord& pw : wordsAt[i]) {
        const std::string& w = pw.word.text;
        const bool broken = !pw.right.empty();
        if (broken && !BreaksBetweenSyllables(LastPart(pw.left), pw.right))
          add(i, Kind::BrokenWord, pw.left + "-" + pw.right, t);
        // A compound broken at its own hyphen reads with it.
        if (known(w)) {
          // Known as printed, and with the accent it lost: "periodiques".
          for (const std::string& v : accented && !broken ? AccentedVariants(w) : std::vector<std::string>{})
            if (accented(v)) {
              add(i, Kind::Accent, w, v + ": " + t);
              break;
            }
          continue;
        }
        if (broken && known(pw.left + "-" + pw.right)) continue;
        bool partsKnown = w.find('-') != std::string::npos;
        for (const std::string& part : PartsOf(w))
          partsKnown = partsKnown && (part.size() < 2 || known(part));
        if (!partsKnown) add(i, Kind::Spelling, w, t);
      }
      previous = t;
      previousIndent = indent;
    }
  }
  for (const CoverSection& c : CoverSectionsNotPrinted(pageLines))
    findings.push_back({file, static_cast<int>(c.page + 1), static_cast<int>(c.line + 1), Kind::Cover, c.text,
                        "listed on its cover, printed by no page after it"});
  for (const OneValueFinding& o : FiguresPrintedTwoWays(pageLines))
    findings.push_back({file, static_cast<int>(o.page + 1), static_cast<int>(o.line + 1), Kind::OneValue,
                        Trimmed(pageLines[o.page][o.line]), o.detail});
  return findings;
}

std::string LowerCase(const std::string& word) { return Lowered(word); }

std::vector<std::string> WordsToSpell(const std::string& text) {
  std::vector<std::string> words;
  std::set<std::string> seen;
  const auto keep = [&](const std::string& w) {
    if (w.size() >= 2 && seen.insert(w).second) words.push_back(w);
  };
  size_t start = 0;
  while (start <= text.size()) {
    size_t f = text.find('\f', start);
    if (f == std::string::npos) f = text.size();
    for (const PageWord& pw : WordsOfPage(SplitLines(text.substr(start, f - start)))) {
      keep(pw.word.text);
      if (!pw.right.empty()) keep(pw.left + "-" + pw.right);
      if (pw.word.text.find('-') != std::string::npos)
        for (const std::string& part : PartsOf(pw.word.text)) keep(part);
    }
    start = f + 1;
  }
  return words;
}

std::vector<std::string> SpellingsOf(const std::string& word) {
  std::vector<std::string> r{word};
  const std::string low = Lowered(word);
  if (low == word) return r;
  std::vector<std::string> variants{low};
  // The accents French capitals are often printed without.
  for (size_t i = 0; i < word.size() && variants.size() < 1024; ++i) {
    if (!IsUpper(static_cast<unsigned char>(word[i]))) continue;
    const char* accents = nullptr;
    switch (low[i]) {
      case 'e': accents = "\xE9\xE8\xEA\xEB"; break;
      case 'a': accents = "\xE0\xE2"; break;
      case 'i': accents = "\xEE\xEF"; break;
      case 'o': accents = "\xF4"; break;
      case 'u': accents = "\xF9\xFB\xFC"; break;
      case 'c': accents = "\xE7"; break;
      default: break;
    }
    if (!accents) continue;
    const size_t n = variants.size();
    for (const char* a = accents; *a; ++a)
      for (size_t v = 0; v < n; ++v) {
        std::string s = variants[v];
        s[i] = *a;
        variants.push_back(s);
      }
  }
  r.insert(r.end(), variants.begin(), variants.end());
  // A name in capitals is known to the speller with its capital: SAONE, Saône.
  bool capitals = true;
  for (unsigned char c : word) capitals = capitals && (!IsLetter(c) || IsUpper(c));
  if (capitals && word.size() > 1)
    for (const std::string& v : variants) {
      std::string named = v;
      named[0] = word[0];
      r.push_back(named);
    }
  return r;
}

std::vector<Entry> ReadEntries(const std::string& content, std::vector<std::string>* errors) {
  std::vector<Entry> entries;
  int number = 0;
  for (const std::string& raw : SplitLines(content)) {
    ++number;
    const std::string line = Trimmed(raw);
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    size_t s = 0;
    for (size_t bar = line.find(" | "); bar != std::string::npos; bar = line.find(" | ", s)) {
      fields.push_back(Trimmed(line.substr(s, bar - s)));
      s = bar + 3;
    }
    fields.push_back(Trimmed(line.substr(s)));
    Entry e;
    if (fields.size() != 4 || !KindFromName(fields[0], &e.kind) || fields[1].empty() ||
        fields[2].empty() || fields[3].empty()) {
      errors->push_back("line " + std::to_string(number) +
                        ": not \"KIND | FILE | TEXT | why\": " + line);
      continue;
    }
    e.file = fields[1];
    e.text = fields[2];
    e.why = fields[3];
    entries.push_back(e);
  }
  return entries;
}

// The text is compared word for word: the columns' blanks are the layout's.
bool Covers(const Entry& entry, const Finding& finding) {
  return entry.kind == finding.kind && (entry.file == "*" || entry.file == finding.file) &&
         Collapsed(entry.text) == Collapsed(finding.text);
}

}  // namespace velmora::print_check

namespace velmora::print_check {
namespace {

// A literal's escape sequences read as the compiler reads them.
std::string Unescaped(const std::string& body) {
  std::string r;
  for (size_t i = 0; i < body.size(); ++i) {
    if (body[i] != '\\' || i + 1 >= body.size()) {
      r += body[i];
      continue;
    }
    const char e = body[++i];
    if (e == 'x') {
      unsigned v = 0;
      while (i + 1 < body.size() && std::isxdigit(static_cast<unsigned char>(body[i + 1])))
        v = v * 16 + static_cast<unsigned>(std::stoi(std::string(1, body[++i]), nullptr, 16));
      r += static_cast<char>(v);
    } else if (e >= '0' && e <= '7') {
      unsigned v = static_cast<unsigned>(e - '0');
      for (int n = 0; n < 2 && i + 1 < body.size() && body[i + 1] >= '0' && body[i + 1] <= '7'; ++n)
        v = v * 8 + static_cast<unsigned>(body[++i] - '0');
      r += static_cast<char>(v);
    } else {
      switch (e) {
        case 'n': r += '\n'; break;
        case 't': r += '\t'; break;
        case 'r': r += '\r'; break;
        default: r += e; break;
      }
    }
  }
  return r;
}

// A code, a field's or a variable's name: in capitals, or capitals after
// small letters (nomDossier), or joined by "_".
bool IsCodeWord(const std::string& w) {
  bool lower = false, upper = false;
  for (unsigned char c : w) {
    if (IsUpper(c) && lower) return true;
    lower = lower || IsLower(c);
    upper = upper || IsUpper(c);
  }
  return !lower;
}

// A French text, not a code, a name or a format, nor one of the program's
// English messages: two words or more, one of them in small letters.
bool IsFrenchProse(const std::string& text) {
  if (text.find('_') != std::string::npos) return false;
  // A command, a code or a format runs without blanks ("OUVRE,ATTENTE.wdw").
  if (text.find(' ') == std::string::npos) return false;
  // An address, or the message of one of the program's tools ("velmora: ...").
  if (text.find("://") != std::string::npos || Lowered(text).rfind("velmora", 0) == 0) return false;
  // A Word file's control words ("{\\shp{\\*\\shpinst"): the writer's, not a text.
  for (size_t b = text.find('\\'); b != std::string::npos; b = text.find('\\', b + 1))
    if (b + 1 < text.size() && IsLetter(static_cast<unsigned char>(text[b + 1]))) return false;
  const std::vector<Token> words = WordsOf(text);
  if (words.size() < 2) return false;
  bool prose = false;
  for (const Token& w : words) {
    if (In(Lowered(w.text), {"the", "of", "and", "to", "is", "its", "not", "without", "with", "for",
                             "from", "are", "be", "this", "that", "has", "have", "when", "which",
                             "into", "only", "an", "or", "no", "cannot", "bad", "expected", "unknown",
                             "than", "too", "named", "wants", "found", "read", "write", "open", "single",
                             "byte", "item", "character", "outside"}))
      return false;
    prose = prose || !IsCodeWord(w.text);
  }
  return prose;
}

}  // namespace

std::vector<Literal> ProseLiterals(const std::string& source) {
  std::vector<Literal> literals;
  int line = 1;
  size_t i = 0;
  const size_t n = source.size();
  Literal current;
  bool open = false;  // literals side by side make one
  const auto close = [&] {
    if (open && IsFrenchProse(current.text)) literals.push_back(current);
    open = false;
    current = {};
  };
  while (i < n) {
    const char c = source[i];
    if (c == '\n') {
      ++line;
      ++i;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '/' && i + 1 < n && source[i + 1] == '/') {
      while (i < n && source[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < n && source[i + 1] == '*') {
      i += 2;
      while (i + 1 < n && !(source[i] == '*' && source[i + 1] == '/')) line += source[i++] == '\n';
      i += 2;
    } else if (c == '#' ) {  // a directive: its file names are not texts
      close();
      while (i < n && source[i] != '\n') ++i;
    } else if (c == 'R' && i + 1 < n && source[i + 1] == '"' &&
               (i == 0 || !(std::isalnum(static_cast<unsigned char>(source[i - 1])) || source[i - 1] == '_'))) {
      close();
      const size_t paren = source.find('(', i + 2);
      if (paren == std::string::npos) break;
      const std::string end = ")" + source.substr(i + 2, paren - i - 2) + "\"";
      const size_t stop = source.find(end, paren);
      const size_t last = stop == std::string::npos ? n : stop;
      Literal raw{line, source.substr(paren + 1, last - paren - 1)};
      for (size_t k = i; k < last; ++k) line += source[k] == '\n';
      if (IsFrenchProse(raw.text)) literals.push_back(raw);
      i = stop == std::string::npos ? n : stop + end.size();
    } else if (c == '"') {
      size_t j = i + 1;
      while (j < n && source[j] != '"' && source[j] != '\n') j += source[j] == '\\' ? 2 : 1;
      if (!open) current.line = line;
      open = true;
      current.text += Unescaped(source.substr(i + 1, std::min(j, n) - i - 1));
      i = j + 1;
    } else if (c == '\'') {
      close();
      // A character, or a digit separator (1'000).
      if (i > 0 && std::isxdigit(static_cast<unsigned char>(source[i - 1]))) {
        ++i;
        continue;
      }
      size_t j = i + 1;
      while (j < n && source[j] != '\'' && source[j] != '\n') j += source[j] == '\\' ? 2 : 1;
      i = j + 1;
    } else {
      close();
      ++i;
    }
  }
  close();
  return literals;
}

std::vector<Finding> SpellLiterals(const std::string& file, const std::string& source,
                                   const WordKnown& known) {
  std::vector<Finding> findings;
  for (const Literal& l : ProseLiterals(source)) {
    for (const Token& t : WordsOf(l.text)) {
      const std::string& w = t.text;
      if (IsCodeWord(w) || known(w)) continue;
      bool partsKnown = w.find('-') != std::string::npos;
      for (const std::string& part : PartsOf(w)) partsKnown = partsKnown && (part.size() < 2 || known(part));
      if (!partsKnown) findings.push_back({file, 1, l.line, Kind::Spelling, w, Trimmed(l.text)});
    }
    // Read for agreement as the prints are: a text that prints wrong is wrong here first.
    std::string a = AgreementIn(l.text);
    if (a.empty()) a = NumberAgreementIn(l.text);
    if (a.empty()) a = AddressAgreementIn(l.text);
    if (!a.empty()) findings.push_back({file, 1, l.line, Kind::Agreement, Trimmed(l.text), a});
    if (const std::string o = OrdinalIn(l.text); !o.empty())
      findings.push_back({file, 1, l.line, Kind::Spelling, Trimmed(l.text), o});
  }
  return findings;
}

}  // namespace velmora::print_check
