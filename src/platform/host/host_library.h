// The host library's operations, under the names the program calls them by.
// They act on the window host installed by the program's start (scripted or
// interactive); with none installed, commands are accepted and change nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/host/scenario.h"
#include "platform/host/scripted_front_end.h"
#include "platform/host/transcript.h"
#include "platform/host/window_catalogue.h"
#include "platform/host/window_host.h"

namespace velmora {

void InitModule(uint8_t* contexte);
void WDExecuteCommande(uint8_t* contexte, const char* commande);
int nGetValeurRetour();
void TermModule(uint8_t* contexte);

// The text named by the long-text handle of the exchange record.
const char* HostLongText(uint32_t handle);

// The host the operations above act on (nullptr: none). Not owned.
void InstallWindowHost(WindowHost* host);
WindowHost* InstalledWindowHost();

// Everything a scripted run needs, installed while it lives: the window
// catalogue, the scenario, the transcript, the scripted front end and the host.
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

  Scenario& scenario() { return scenario_; }
  WindowHost* host() { return host_.get(); }
  const WindowCatalogue& catalogue() const { return catalogue_; }

 private:
  void Install();

  WindowCatalogue catalogue_;
  Scenario scenario_;
  Transcript transcript_;
  std::unique_ptr<ScriptedFrontEnd> front_end_;
  std::unique_ptr<WindowHost> host_;
};

}  // namespace velmora
