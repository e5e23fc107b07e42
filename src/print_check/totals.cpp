#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "print_check/table_text.h"

namespace velmora::print_check {
namespace {

struct Row {
  bool labelled = false;  // its first cell is words: a row; else a group's subtotal
  std::vector<std::pair<Cell, Figure>> figures;
};

// Where the columns of a header stand on another page, taken to where they
// stand on the total's: the layout sets each page's text on its own margin
// and gaps. A cell moves with the header cell it ends under (figures are
// right-aligned, and may start left of their header).
struct ColumnMap {
  std::vector<std::pair<size_t, size_t>> anchors;  // a header cell's start: from, to
  void Place(Cell* cell) const {
    if (anchors.empty()) return;
    auto [from, to] = anchors.front();
    for (const auto& a : anchors)
      if (a.first < cell->end) std::tie(from, to) = a;
    const size_t width = cell->end - cell->start;
    cell->start = to + cell->start >= from ? to + cell->start - from : 0;
    cell->end = cell->start + width;
  }
};

// The map from a header's line on one page to the same header on another:
// cell by cell where both split it alike, else by its first cell.
ColumnMap MapOf(const std::string& from, const std::string& to) {
  const std::vector<Cell> a = CellsOf(from);
  const std::vector<Cell> b = CellsOf(to);
  ColumnMap map;
  if (a.empty() || b.empty()) return map;
  for (size_t k = 0; k < (a.size() == b.size() ? a.size() : 1); ++k)
    map.anchors.emplace_back(a[k].start, b[k].start);
  return map;
}

// The rows of the table above line `at` of page `page`, nearest first: up
// to a wide gap, a total or the page's top. Lines without figures (headers,
// a side table's labels, a group's title) are passed over. A table
// continued from the page before (its header repeated, or "(suite)" at the
// top) goes on there, its cells placed in the columns of the total's page.
std::vector<Row> RowsAbove(const std::vector<std::vector<std::string>>& pages, size_t page, size_t at) {
  std::vector<Row> rows;
  std::string totalHeader;  // the header as the total's page lays it out
  ColumnMap map;
  for (bool first = true;; first = false) {
    const std::vector<std::string>& lines = pages[page];
    int blanks = 0;
    const size_t before = rows.size();
    std::string header;
    size_t top = 0;  // the lines above the table on this page
    for (size_t i = at; i-- > 0;) {
      const std::string t = Trimmed(lines[i]);
      if (t.empty()) {
        if (++blanks >= 4 && rows.size() > before) {
          top = i;
          break;
        }
        continue;
      }
      blanks = 0;
      if (IsFooter(lines[i])) continue;
      const std::vector<Cell> cells = CellsOf(lines[i]);
      if (IsTotalLine(cells)) return rows;
      if (IsColumnHeader(lines[i])) header = lines[i];
      Row row;
      row.figures = FiguresOf(cells);
      for (auto& [c, f] : row.figures) map.Place(&c);
      row.labelled = !cells.empty() && HasLetter(cells.front().text);
      if (!row.figures.empty()) rows.push_back(std::move(row));
    }
    if (page == 0) return rows;
    if (first) totalHeader = header;
    // Only titles above it: the page's top is the table's.
    for (size_t i = 0; i < top; ++i)
      if (!FiguresOf(CellsOf(lines[i])).empty()) return rows;
    bool continued = false;
    for (size_t i = 0; i < lines.size() && i < 4; ++i)
      continued = continued || lines[i].find("(suite)") != std::string::npos;
    map = ColumnMap{};
    for (const std::string& l : pages[page - 1]) {
      if (header.empty() || Collapsed(l) != Collapsed(header)) continue;
      continued = true;
      if (!totalHeader.empty()) map = MapOf(l, totalHeader);
      break;
    }
    if (!continued) return rows;
    --page;
    at = pages[page].size();
  }
}

// Whether a sum of printed figures, of `decimals` places, is the printed
// total: to the last place shown.
bool Same(double sum, double total, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::llround(sum * scale) == std::llround(total * scale);
}

}  // namespace

bool SaysRoundedExactSums(const std::vector<std::string>& lines) {
  for (const std::string& l : lines)
    if (Lowered(Collapsed(l)).find("sommes des montants exacts") != std::string::npos) return true;
  return false;
}

// The total row's figures against the rows above them in their columns. A
// total is right when it is the sum of the last k rows (a list of bases then
// their taxes totals its taxes only), of the labelled rows, or of the
// unlabelled ones (the groups' subtotals), as printed; on a page that says
// its totals are the rounded exact sums, within the rounding of the figures
// added.
std::string WrongTotalAt(const std::vector<std::vector<std::string>>& pages, size_t page, size_t at) {
  const std::vector<Cell> cells = CellsOf(pages[page][at]);
  if (!IsTotalLine(cells)) return {};
  const bool rounded = SaysRoundedExactSums(pages[page]);
  const std::vector<Row> rows = RowsAbove(pages, page, at);
  for (const auto& [cell, total] : FiguresOf(cells)) {
    if (total.percent) continue;
    int decimals = total.decimals;
    std::vector<std::pair<double, bool>> column;  // nearest row first; a blank cell is 0
    int found = 0;
    for (const Row& row : rows) {
      double v = 0;
      for (const auto& [c, f] : row.figures) {
        if (c.start <= cell.end && cell.start <= c.end && !f.percent) {
          v = f.value;
          decimals = std::max(decimals, f.decimals);
          ++found;
          break;
        }
      }
      column.emplace_back(v, row.labelled);
    }
    if (found < 2) continue;
    const double unit = std::pow(10.0, -decimals);
    bool exact = false, near = false;
    const auto match = [&](double sum, size_t added) {
      exact = exact || Same(sum, total.value, decimals);
      near = near || std::fabs(sum - total.value) <= 0.5 * unit * static_cast<double>(added + 1) + 1e-9;
    };
    double sum = 0, labelled = 0, unlabelled = 0;
    size_t nLabelled = 0;
    for (size_t k = 0; k < column.size(); ++k) {
      sum += column[k].first;
      match(sum, k + 1);
      if (column[k].second) {
        labelled += column[k].first;
        ++nLabelled;
      } else {
        unlabelled += column[k].first;
      }
    }
    match(labelled, nLabelled);
    match(unlabelled, column.size() - nLabelled);
    if (exact || (near && rounded)) continue;
    if (near)
      return "\"" + cell.text + "\" is not the sum of its printed rows (" + FigureText(sum, decimals) +
             ") and the page does not say its totals are the rounded exact sums";
    return "\"" + cell.text + "\" is the sum of no rows above (all of them: " + FigureText(sum, decimals) + ")";
  }
  return {};
}

// A row under a header with a "Total" column (not its first): the figure
// under it against the figures left of it, the row's label or year aside.
std::string WrongRowTotalAt(const std::vector<std::string>& lines, size_t at) {
  const std::vector<Cell> cells = CellsOf(lines[at]);
  if (cells.size() < 4 || IsTotalLine(cells)) return {};
  // The header: the nearest line above without figures, past the table's rows.
  size_t h = at;
  while (h-- > 0) {
    const std::string t = Trimmed(lines[h]);
    if (t.empty()) continue;
    if (IsColumnHeader(lines[h])) break;
    if (FiguresOf(CellsOf(lines[h])).empty()) return {};
  }
  if (h == static_cast<size_t>(-1)) return {};
  const std::vector<Cell> header = CellsOf(lines[h]);
  // A column of what comes off (an exemption, debts) makes the total a net one.
  for (const Cell& c : header)
    for (const char* off : {"exon", "passif", "dette", "abattement", "d\xE9" "duction"})
      if (Lowered(c.text).find(off) != std::string::npos) return {};
  size_t column = 0;
  for (size_t k = 1; k < header.size(); ++k)
    if (Lowered(header[k].text) == "total") column = k;
  if (column == 0) return {};
  const Cell& under = header[column];
  const std::vector<std::pair<Cell, Figure>> figures = FiguresOf(cells);
  // Figures are right-aligned: the total ends under its header's cell.
  const std::pair<Cell, Figure>* total = nullptr;
  for (const auto& cf : figures)
    if (cf.first.end + 2 >= under.end && cf.first.end <= under.end + 2 && cf.first.start > cells.front().start)
      total = &cf;
  if (!total || total->second.percent) return {};
  double sum = 0;
  int decimals = total->second.decimals, added = 0;
  for (const auto& [c, f] : figures) {
    if (c.start == cells.front().start || c.end + 2 >= under.end) continue;  // its label or year; the total on
    if (f.percent) return {};  // a rate among the amounts: not a sum's parts
    sum += f.value;
    decimals = std::max(decimals, f.decimals);
    ++added;
  }
  if (added < 2 || Same(sum, total->second.value, decimals)) return {};
  const double unit = std::pow(10.0, -decimals);
  const bool near = std::fabs(sum - total->second.value) <= 0.5 * unit * (added + 1) + 1e-9;
  if (near && SaysRoundedExactSums(lines)) return {};
  return "\"" + total->first.text + "\" in the column \"" + under.text + "\" is not the sum of the row's figures (" +
         FigureText(sum, decimals) + ")" +
         (near ? " and the page does not say its totals are the rounded exact sums" : "");
}

}  // namespace velmora::print_check
