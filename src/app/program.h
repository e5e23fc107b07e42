// The program's run, shared by its two binaries: `velmora`, which never loads
// the desktop libraries (Qt), and `velmora-desktop`, which `velmora` starts in
// its own place whenever windows are needed: no scenario, or a scenario whose
// windows are drawn as pictures.
#pragma once

#include <memory>
#include <string>

namespace velmora {

class WindowHost;

// What only the desktop binary does.
class DesktopFrontEnd {
 public:
  virtual ~DesktopFrontEnd() = default;
  // Opens the windows and installs their host; false, saying why.
  virtual bool StartInteractive(const std::string& catalogueFolder, const std::string& transcript,
                                int argc, char** argv, std::string* error) = 0;
  // Draws a scripted run's windows and forms into folder until destroyed;
  // false, saying why.
  virtual bool AttachPictures(WindowHost* host, const std::string& folder,
                              std::string* error) = 0;
  // The first picture that could not be written; empty when none.
  virtual std::string FirstPictureFailure() const = 0;
};

using DesktopFactory = std::unique_ptr<DesktopFrontEnd> (*)();

// Runs the program on its command line. Without a factory, a run that needs
// windows is handed over to the desktop binary (same arguments), and this
// returns only when that binary cannot be started.
int RunProgram(int argc, char** argv, DesktopFactory makeDesktop);

}  // namespace velmora
