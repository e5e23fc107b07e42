// The scripted front end: answers the window host from a scenario. An entry
// takes a "window" step naming the window on top, then "set", "select" and
// "current" steps, and ends with a "key" step; a question takes "yes" or
// "no". Anything else, or the end of the scenario, ends the run through
// ScenarioMismatch, naming the window and the scenario line.
#pragma once

#include "platform/host/scenario.h"
#include "platform/host/window_host.h"

namespace velmora {

// Ends the run on a step that does not fit what the program waits for (or
// on the end of the scenario when step is null); texts are Windows-1252.
[[noreturn]] void ThrowScenarioMismatch(const Scenario& scenario, const ScenarioStep* step,
                                        const std::string& waiting, const std::string& why);

class ScriptedFrontEnd : public HostFrontEnd {
 public:
  explicit ScriptedFrontEnd(Scenario* scenario) : scenario_(scenario) {}

  std::string RunEntry(HostWindow& window) override;
  bool AskYesNo(const std::string& question, const HostWindow* top) override;
  void ShowMessage(bool, const std::string&) override {}
  // Answered by the next step: "folder PATH" or "file PATH" ("folder" or
  // "file" alone cancels the chooser).
  std::string ChooseFolder(const std::string& start, const std::string& title) override;
  std::vector<std::string> ChooseFiles(const std::string& start, const std::string& name,
                                       const std::string& filter, bool several) override;

 private:
  [[noreturn]] void Mismatch(const ScenarioStep* step, const std::string& waiting,
                             const std::string& why) const;

  Scenario* scenario_;
};

}  // namespace velmora
