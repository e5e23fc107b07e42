// Helpers of the tests that write files and run outside tools on them.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace velmora::testing {

// A folder under the test's working folder, kept after the run so that its
// files (PDF, PNG, RTF) can be looked at.
inline std::string OutputDir(const std::string& sub) {
  const std::filesystem::path dir = std::filesystem::current_path() / "test_output" / sub;
  std::filesystem::create_directories(dir);
  return dir.string();
}

// Output of a shell command (test tools only: pdfinfo, pdftotext, soffice).
inline std::string RunCommand(const std::string& command) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  pclose(p);
  return out;
}

// The number of pages pdfinfo finds in a PDF; -1 when it finds none.
inline int PdfPageCount(const std::string& pdf) {
  const std::string info = RunCommand("pdfinfo '" + pdf + "' 2>/dev/null");
  const size_t at = info.find("Pages:");
  return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

// The text of a PDF as pdftotext gives it, without its empty lines: each
// line that holds something, ended by a new line.
inline std::string PdfTextLines(const std::string& pdf) {
  const std::string text = RunCommand("pdftotext '" + pdf + "' -");
  std::string lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) lines += text.substr(start, end - start) + "\n";
    start = end + 1;
  }
  return lines;
}

// How many times `motif` stands in `texte`, overlapping ones counted.
inline size_t Occurrences(const std::string& texte, const std::string& motif) {
  size_t n = 0;
  for (size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1)) ++n;
  return n;
}

// Fails the test for each of `texts` not found in `text` after the one
// before it.
template <size_t N>
void ExpectInOrder(const std::string& text, const char* const (&texts)[N]) {
  size_t after = 0;
  for (const char* t : texts) {
    const size_t p = text.find(t, after);
    EXPECT_NE(p, std::string::npos) << t << " after offset " << after;
    if (p != std::string::npos) after = p + 1;
  }
}

}  // namespace velmora::testing
