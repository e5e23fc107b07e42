// An interactive run's window host: the window catalogue, the transcript,
// the desktop front end and the host, installed while it lives. Starts the
// desktop application when none runs yet.
#pragma once

#include <memory>
#include <string>

namespace velmora {

class QtHostFrontEnd;
class WindowHost;

class InteractiveHostSession {
 public:
  InteractiveHostSession();
  ~InteractiveHostSession();
  InteractiveHostSession(const InteractiveHostSession&) = delete;
  InteractiveHostSession& operator=(const InteractiveHostSession&) = delete;

  // An empty transcript path writes no transcript. Fails, saying why, when
  // no desktop display can be reached or the catalogue is malformed.
  bool Start(const std::string& catalogue_folder, const std::string& transcript_path,
             std::string* error);

  WindowHost* host();
  QtHostFrontEnd* front_end();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Whether a desktop display is there to draw on (DISPLAY, WAYLAND_DISPLAY or
// an explicit QT_QPA_PLATFORM); says why not.
bool DesktopDisplayAvailable(std::string* why);

}  // namespace velmora
