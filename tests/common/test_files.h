// Helpers of the tests that write files and run outside tools on them.
#pragma once

#include <cstdio>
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

}  // namespace velmora::testing
