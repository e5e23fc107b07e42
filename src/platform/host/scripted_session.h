// A scripted run's window host: the window catalogue, the scenario, the
// transcript, the scripted front end and the host, installed while it lives,
// with the scripted forms reading the same scenario and transcript.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "platform/forms/scripted_forms.h"
#include "platform/host/scenario.h"
#include "platform/host/scripted_front_end.h"
#include "platform/host/transcript.h"
#include "platform/host/window_catalogue.h"
#include "platform/host/window_host.h"

namespace velmora {

class ScriptedHostSession {
 public:
  ScriptedHostSession() = default;
  ~ScriptedHostSession();
  ScriptedHostSession(const ScriptedHostSession&) = delete;
  ScriptedHostSession& operator=(const ScriptedHostSession&) = delete;

  // An empty transcript path writes no transcript. On failure says why; a
  // malformed scenario is a mismatch (exit status 2), the rest status 1.
  bool Start(const std::string& catalogue_folder, const std::string& scenario_path,
             const std::string& transcript_path, std::string* error, int* exit_status);

  // For tests: the scenario as text and the transcript into a stream.
  bool StartWithText(const std::string& catalogue_folder, const std::string& scenario_utf8,
                     std::ostream* transcript, std::string* error);

  // A window description of the test's own, beside the loaded ones.
  void AddWindow(WindowDescription description) { catalogue_.Add(std::move(description)); }
  Scenario& scenario() { return scenario_; }
  Transcript& transcript() { return transcript_; }
  WindowHost* host() { return host_.get(); }
  const WindowCatalogue& catalogue() const { return catalogue_; }

 private:
  void Install();

  WindowCatalogue catalogue_;
  Scenario scenario_;
  Transcript transcript_;
  std::unique_ptr<ScriptedFrontEnd> front_end_;
  std::unique_ptr<ScriptedFormsFrontEnd> forms_;
  std::unique_ptr<WindowHost> host_;
};

}  // namespace velmora
