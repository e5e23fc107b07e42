#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "print_check/table_text.h"

namespace velmora::print_check {
namespace {

bool IsYear(const std::string& cell) {
  return cell.size() == 4 && std::all_of(cell.begin(), cell.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
         (cell[0] == '1' || cell[0] == '2');
}

// A line of figures with no label under a table of years, past a blank: the
// table's total, as the yearly tables print it.
bool IsUnlabelledTotal(const std::vector<std::string>& lines, size_t at) {
  const std::vector<Cell> cells = CellsOf(lines[at]);
  if (cells.empty() || IsYear(cells.front().text) || FiguresOf(cells).size() != cells.size()) return false;
  size_t i = at;
  bool blank = false;
  while (i-- > 0 && Trimmed(lines[i]).empty()) blank = true;
  if (!blank || i == static_cast<size_t>(-1)) return false;
  const std::vector<Cell> above = CellsOf(lines[i]);
  return above.size() >= 2 && IsYear(above.front().text) && !FiguresOf({above.begin() + 1, above.end()}).empty();
}

// The heading of the column a total's figure stands in: the words of the
// header lines above the table's rows over it.
std::string HeadingOver(const std::vector<std::string>& lines, size_t at, const Cell& figure, size_t* rows) {
  size_t i = at;
  *rows = 0;
  // The rows, up to the header.
  while (i-- > 0) {
    const std::string t = Trimmed(lines[i]);
    if (t.empty()) continue;
    if (!HasDigit(t)) break;
    if (!FiguresOf(CellsOf(lines[i])).empty()) ++*rows;
  }
  std::vector<std::string> parts;
  int blanks = 0;
  for (++i; i-- > 0 && parts.size() < 8;) {
    const std::string t = Trimmed(lines[i]);
    if (t.empty()) {
      if (++blanks >= 3) break;
      continue;
    }
    blanks = 0;
    if (HasDigit(t) || IsFooter(lines[i])) break;
    // The header cell over the figure, else the nearest: a total's row may
    // place its figures apart from the headers' centres.
    std::string best;
    size_t bestOverlap = 0;
    double nearest = 20;
    for (const Cell& c : CellsOf(lines[i])) {
      const size_t from = std::max(c.start, figure.start > 2 ? figure.start - 2 : 0);
      const size_t to = std::min(c.end, figure.end + 2);
      const double apart = std::fabs((c.start + c.end) / 2.0 - (figure.start + figure.end) / 2.0);
      if (to > from && to - from > bestOverlap) {
        bestOverlap = to - from;
        best = c.text;
      } else if (bestOverlap == 0 && apart < nearest) {
        nearest = apart;
        best = c.text;
      }
    }
    if (!best.empty()) parts.insert(parts.begin(), best);
  }
  std::string heading;
  for (const std::string& p : parts) heading += (heading.empty() ? "" : " ") + p;
  return heading;
}

// A figure a study prints once for the whole of it: a table's total, a
// "label : amount" line, an amount in a sentence.
struct StudyFigure {
  size_t page = 0;
  size_t line = 0;
  std::string text;   // as printed
  std::string label;  // its heading, its label or its sentence
  double value = 0;
  size_t rows = 0;      // the rows a total adds up
  bool whole = false;   // its label names a figure over the whole study
};

bool NamesWholeStudy(const std::string& label) {
  const std::string l = Lowered(label);
  for (const char* w : {"sur la p\xE9riode", "cumul", "total", "au terme", "co\xFBt de l'op\xE9ration"})
    if (l.find(w) != std::string::npos) return true;
  return false;
}

std::vector<StudyFigure> StudyFigures(const std::vector<std::vector<std::string>>& pages) {
  static const std::regex inSentence("(^|[^0-9,])(-?[0-9]{1,3}(?: [0-9]{3})*(?:,[0-9]+)?) ?(?:\x80|euros)");
  std::vector<StudyFigure> figures;
  for (size_t p = 0; p < pages.size(); ++p) {
    const std::vector<std::string>& lines = pages[p];
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::vector<Cell> cells = CellsOf(lines[i]);
      if (cells.empty() || IsFooter(lines[i])) continue;
      if (IsTotalLine(cells) || IsUnlabelledTotal(lines, i)) {
        for (const auto& [c, f] : FiguresOf(cells)) {
          if (f.percent) continue;
          StudyFigure s{p, i, c.text, "", f.value, 0, true};
          s.label = HeadingOver(lines, i, c, &s.rows);
          figures.push_back(std::move(s));
        }
        continue;
      }
      const std::string t = Trimmed(lines[i]);
      if (const size_t colon = t.find(':'); colon != std::string::npos && HasLetter(t.substr(0, colon))) {
        const std::string after = Trimmed(t.substr(colon + 1));
        Figure f;
        if (ReadFigure(after, &f) && !f.percent) {
          const std::string label = Collapsed(t.substr(0, colon));
          figures.push_back({p, i, after, label, f.value, 0, NamesWholeStudy(label)});
        }
        continue;
      }
      if (cells.size() != 1 || TokensOf(t).size() < 5) continue;
      for (std::sregex_iterator m(t.begin(), t.end(), inSentence), end; m != end; ++m) {
        Figure f;
        if (ReadFigure((*m)[2].str(), &f)) figures.push_back({p, i, (*m)[2].str(), t, f.value, 0, NamesWholeStudy(t)});
      }
    }
  }
  return figures;
}

// The words that name what a figure is: not its unit, nor words every total
// shares. A word cut short by a full stop ("tr\xE9so.") keeps it: it stands
// for every word it starts.
std::set<std::string> WordsOf(const std::string& label) {
  std::set<std::string> words;
  std::string w;
  const std::string l = Lowered(label) + " ";
  for (char c : l) {
    if (IsLetter(static_cast<unsigned char>(c))) {
      w += c;
      continue;
    }
    if (w.size() >= 4 && c == '.') w += c;
    if (w.size() >= 5 && w != "total" && w != "totaux" && w != "montant" && w != "montants" && w != "euros" &&
        w != "ann\xE9" "e" && w != "ann\xE9" "es")
      words.insert(w);
    w.clear();
  }
  return words;
}

bool SameWord(const std::string& a, const std::string& b) {
  const auto stands = [](const std::string& cut, const std::string& whole) {
    return cut.back() == '.' && whole.compare(0, cut.size() - 1, cut, 0, cut.size() - 1) == 0;
  };
  return a == b || stands(a, b) || stands(b, a);
}

bool Related(const StudyFigure& a, const StudyFigure& b) {
  if ((a.whole && a.rows == 0) || (b.whole && b.rows == 0)) return true;
  const std::set<std::string> wa = WordsOf(a.label);
  for (const std::string& w : WordsOf(b.label))
    for (const std::string& v : wa)
      if (SameWord(v, w)) return true;
  return false;
}

}  // namespace

std::vector<OneValueFinding> FiguresPrintedTwoWays(const std::vector<std::vector<std::string>>& pages,
                                                   size_t* read) {
  const std::vector<StudyFigure> figures = StudyFigures(pages);
  if (read) *read = figures.size();
  std::vector<OneValueFinding> found;
  std::set<std::pair<double, double>> told;
  for (size_t k = 0; k < figures.size(); ++k) {
    const StudyFigure& b = figures[k];
    for (size_t j = 0; j < k; ++j) {
      const StudyFigure& a = figures[j];
      if (a.page == b.page && a.line == b.line) continue;
      const double x = std::fabs(a.value), y = std::fabs(b.value);
      if (x < 1000 || y < 1000 || x == y) continue;
      // Two figures a rounding apart: the rounding of the rows a total adds.
      const double within = 0.5 * static_cast<double>(std::max(a.rows, b.rows) + 1);
      if (std::fabs(x - y) > within + 1e-9 || !Related(a, b)) continue;
      if (!told.insert({std::min(x, y), std::max(x, y)}).second) break;
      found.push_back({b.page, b.line,
                       "\"" + b.text + "\" (" + b.label + ") is the figure printed \"" + a.text + "\" on page " +
                           std::to_string(a.page + 1) + " (" + a.label + "): one value printed two ways"});
      break;
    }
  }
  return found;
}

}  // namespace velmora::print_check
