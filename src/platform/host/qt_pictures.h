// Pictures of a scripted run: while the scenario answers, every window and
// form is also drawn by the desktop front ends and saved as a PNG at each
// entry and each form step ("001-MENUIM.png", "002-form-Impression.png"...),
// so that a run can be looked at afterwards. Needs a running QApplication
// (see StartDesktopApplication).
#pragma once

#include <memory>
#include <string>

namespace velmora {

class WindowHost;

class ScriptedRunPictures {
 public:
  ScriptedRunPictures();
  ~ScriptedRunPictures();
  ScriptedRunPictures(const ScriptedRunPictures&) = delete;
  ScriptedRunPictures& operator=(const ScriptedRunPictures&) = delete;

  // Draws the host's windows and the installed forms front end's forms
  // until destroyed. False, saying why, when the folder cannot be made.
  bool Attach(WindowHost* host, const std::string& folder, std::string* error);
  int saved() const;
  // The first picture that could not be written; empty when none.
  std::string FirstFailure() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace velmora
