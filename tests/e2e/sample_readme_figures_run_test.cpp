// The sample's README tells a reader how many pages each study prints and,
// in the tables it introduces by "Figures of `FILE.pdf`:", what it prints:
// both are read against the sample's one print, so that they cannot drift
// from it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "common/scratch_folder.h"
#include "common/test_files.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::PdfPageCount;
using testing::RunCommand;
using testing::ScratchFolder;

// Every PDF of the sample's print by file name.
std::map<std::string, std::string> PrintedPdfs(const fs::path& prints) {
  std::map<std::string, std::string> pdfs;
  for (const auto& e : fs::recursive_directory_iterator(prints))
    if (e.path().extension() == ".pdf") pdfs.emplace(e.path().filename().string(), e.path().string());
  return pdfs;
}

// The README's text with each run of blanks and line ends one blank.
std::string OneLine(const std::string& text) {
  std::string r;
  for (char c : text) {
    const char b = c == '\n' ? ' ' : c;
    if (b == ' ' && !r.empty() && r.back() == ' ') continue;
    r += b;
  }
  return r;
}

struct PageCount {
  std::string pdf;
  int pages;
};

// A page count a sentence states in any other wording ("prints 19 pages",
// "the study has ten pages", "(one PDF, 28 pages)"): a count in figures or
// words before "pages" or "-page". Those of a part of a study ("over two
// pages", "on one page", "one page each") are not a study's.
std::vector<std::string> PageCountsUnread(const std::string& text) {
  const std::regex count(
      "(\\b(?:over|onto|across|on) )?\\b(\\d+|one|two|three|four|five|six|seven|eight|nine|ten|eleven|twelve)"
      "(-page\\b| pages?\\b)( each\\b)?");
  const std::regex read("(\\d+-page `[^`]+\\.pdf`)|(`[^`]+\\.pdf` \\(\\d+ pages)|"
                        "(`[^`]+\\.pdf` and `[^`]+\\.pdf` \\(\\d+ and \\d+ pages)");
  std::vector<std::pair<size_t, size_t>> spans;
  for (std::sregex_iterator m(text.begin(), text.end(), read), end; m != end; ++m)
    spans.emplace_back(m->position(), m->position() + m->length());
  std::vector<std::string> unread;
  for (std::sregex_iterator m(text.begin(), text.end(), count), end; m != end; ++m) {
    if ((*m)[1].matched || (*m)[4].matched) continue;
    const size_t p = m->position(2);
    bool inside = false;
    for (const auto& [a, b] : spans) inside = inside || (p >= a && p < b);
    if (!inside) unread.push_back(text.substr(p > 60 ? p - 60 : 0, 90));
  }
  return unread;
}

// "8-page `reprise.pdf`", "`reprise.pdf` (8 pages", "`a.pdf` and `b.pdf`
// (48 and 41 pages".
std::vector<PageCount> PageCountsSaid(const std::string& readme) {
  std::vector<PageCount> said;
  const std::string text = OneLine(readme);
  const std::regex before("(\\d+)-page `([^`]+\\.pdf)`");
  for (std::sregex_iterator m(text.begin(), text.end(), before), end; m != end; ++m)
    said.push_back({(*m)[2], std::stoi((*m)[1])});
  const std::regex after("`([^`]+\\.pdf)` \\((\\d+) pages");
  for (std::sregex_iterator m(text.begin(), text.end(), after), end; m != end; ++m)
    said.push_back({(*m)[1], std::stoi((*m)[2])});
  const std::regex pair("`([^`]+\\.pdf)` and `([^`]+\\.pdf)` \\((\\d+) and (\\d+) pages");
  for (std::sregex_iterator m(text.begin(), text.end(), pair), end; m != end; ++m) {
    said.push_back({(*m)[1], std::stoi((*m)[3])});
    said.push_back({(*m)[2], std::stoi((*m)[4])});
  }
  return said;
}

struct FigureSaid {
  std::string pdf;
  std::string figure;  // "101 082"
  std::string row;
};

// The amounts (a thousand or more, as the studies print them) of the Value
// column of each table a "Figures of `FILE.pdf`:" line introduces.
std::vector<FigureSaid> FiguresSaid(const std::string& readme) {
  std::vector<FigureSaid> said;
  const std::regex intro("^Figures of `([^`]+\\.pdf)`:");
  const std::regex amount("(^|[^0-9])(\\d{1,3}(?: \\d{3})+)(?![0-9]| \\d)");
  std::string pdf;
  int valueColumn = -1;
  std::string line;
  for (size_t start = 0; start < readme.size();) {
    size_t end = readme.find('\n', start);
    if (end == std::string::npos) end = readme.size();
    line = readme.substr(start, end - start);
    start = end + 1;
    std::smatch m;
    if (std::regex_search(line, m, intro)) {
      pdf = m[1];
      valueColumn = -1;
      continue;
    }
    if (pdf.empty()) continue;
    if (line.empty() || line[0] != '|') {
      if (valueColumn >= 0 || !line.empty()) pdf.clear();
      continue;
    }
    std::vector<std::string> cells;
    for (size_t a = 1, b; (b = line.find('|', a)) != std::string::npos; a = b + 1) cells.push_back(line.substr(a, b - a));
    if (valueColumn < 0) {
      for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i].find("Value") != std::string::npos) valueColumn = static_cast<int>(i);
      continue;
    }
    if (static_cast<size_t>(valueColumn) >= cells.size() || cells[valueColumn].find("---") != std::string::npos)
      continue;
    const std::string& value = cells[valueColumn];
    for (std::sregex_iterator a(value.begin(), value.end(), amount), e; a != e; ++a)
      said.push_back({pdf, (*a)[2], line});
  }
  return said;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the text holds the figure as a figure of its own: "1 794" is not
// in "21 794" nor in "1 794,50".
bool PrintsAlone(const std::string& text, const std::string& figure) {
  for (size_t p = text.find(figure); p != std::string::npos; p = text.find(figure, p + 1)) {
    const size_t e = p + figure.size();
    const bool digitBefore = p > 0 && (IsDigit(text[p - 1]) || (text[p - 1] == ' ' && p > 1 && IsDigit(text[p - 2])));
    const bool digitAfter = e < text.size() && (IsDigit(text[e]) || text[e] == ',' ||
                                                (text[e] == ' ' && e + 1 < text.size() && IsDigit(text[e + 1])));
    if (!digitBefore && !digitAfter) return true;
  }
  return false;
}

TEST(SampleReadme, ItsPageCountsAndFiguresAreThePrintsOwn) {
  const char* prints = std::getenv("VELMORA_SAMPLE_PRINTS");
  if (!prints) GTEST_SKIP() << "started outside the test run";
  const std::map<std::string, std::string> pdfs = PrintedPdfs(prints);
  ASSERT_FALSE(pdfs.empty());
  const std::string readme = ScratchFolder::Read(fs::path(VELMORA_SOURCE_DIR) / "sample/README.md");

  // Every study's page count the README states is one the test reads.
  for (const std::string& c : PageCountsUnread(OneLine(readme)))
    ADD_FAILURE() << "a page count not tied to its PDF: ..." << c << "...";
  const std::vector<PageCount> counts = PageCountsSaid(readme);
  EXPECT_GE(counts.size(), 20u);
  for (const PageCount& c : counts) {
    const auto pdf = pdfs.find(c.pdf);
    if (pdf == pdfs.end()) {
      ADD_FAILURE() << c.pdf << ": the README counts its pages, the sample prints no such study";
      continue;
    }
    EXPECT_EQ(PdfPageCount(pdf->second), c.pages) << c.pdf;
  }

  const std::vector<FigureSaid> figures = FiguresSaid(readme);
  EXPECT_GE(figures.size(), 8u);
  std::map<std::string, std::string> texts;
  for (const FigureSaid& f : figures) {
    const auto pdf = pdfs.find(f.pdf);
    if (pdf == pdfs.end()) {
      ADD_FAILURE() << f.pdf << ": the README gives its figures, the sample prints no such study";
      continue;
    }
    std::string& text = texts[f.pdf];
    if (text.empty()) {
      // Blanks of every kind read as plain blanks; columns stay apart.
      text = RunCommand("pdftotext -layout '" + pdf->second + "' -");
      for (const std::string nbsp : {"\xC2\xA0", "\xE2\x80\xAF"})
        for (size_t p; (p = text.find(nbsp)) != std::string::npos;) text.replace(p, nbsp.size(), " ");
    }
    EXPECT_TRUE(PrintsAlone(text, f.figure)) << f.pdf << " does not print " << f.figure << ", which the README's row gives: " << f.row;
  }
}

}  // namespace
}  // namespace velmora
