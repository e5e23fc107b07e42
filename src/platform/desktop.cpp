#include "platform/desktop.h"

#include <unistd.h>

#include "platform/process.h"
#include "platform/settings.h"

namespace velmora {
namespace {

std::function<bool(const std::string&)>& Opener() {
  static std::function<bool(const std::string&)> opener;
  return opener;
}

}  // namespace

bool OpenWithDesktop(const std::string& target) {
  if (Opener()) return Opener()(target);
  std::string program = OutsideProgramPath("OPEN");
  if (program.empty()) program = "/usr/bin/xdg-open";
  if (access(program.c_str(), X_OK) != 0) return false;
  return StartProcess(program, {target}) > 0;
}

void SetDesktopOpener(std::function<bool(const std::string&)> opener) {
  Opener() = std::move(opener);
}

}  // namespace velmora
