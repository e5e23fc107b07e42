#include "platform/word.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "platform/process.h"
#include "platform/settings.h"

namespace velmora {
namespace {

std::string OnPath(std::string_view name) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return {};
  std::string_view rest(path);
  while (!rest.empty()) {
    const size_t colon = rest.find(':');
    std::string folder(rest.substr(0, colon));
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    if (folder.empty()) continue;
    const std::string candidate = folder + "/" + std::string(name);
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

}  // namespace

WordProcessor FindWordProcessor() {
  WordProcessor w;
  w.executable = OutsideProgramPath("WINWORD.EXE");
  if (!w.executable.empty()) return w;
  for (const char* name : {"soffice", "libreoffice", "lowriter"}) {
    w.executable = OnPath(name);
    if (!w.executable.empty()) {
      w.leadingArguments = {"--writer"};
      return w;
    }
  }
  return w;
}

bool OpenInWordProcessor(const std::string& nativeDocument, std::string* error) {
  WordProcessor w = FindWordProcessor();
  if (w.executable.empty()) {
    if (error) *error = "no word processor configured or installed";
    return false;
  }
  w.leadingArguments.push_back(nativeDocument);
  return StartProcess(w.executable, w.leadingArguments, error, "WINWORD.EXE") > 0;
}

}  // namespace velmora
