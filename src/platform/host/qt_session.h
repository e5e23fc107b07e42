// An interactive run's window host: the window catalogue, the transcript,
// the desktop front ends of the host and of the forms, and the host,
// installed while it lives. Starts the desktop application when none runs yet.
#pragma once

#include <memory>
#include <string>

namespace velmora {

class QtFormsFrontEnd;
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
  QtFormsFrontEnd* forms();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Whether a desktop display is there to draw on (DISPLAY, WAYLAND_DISPLAY or
// an explicit QT_QPA_PLATFORM); says why not.
bool DesktopDisplayAvailable(std::string* why);

// Starts the desktop application once for the process; false, saying why,
// when there is no display.
bool StartDesktopApplication(std::string* why);

}  // namespace velmora
