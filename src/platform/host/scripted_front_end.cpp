#include "platform/host/scripted_front_end.h"

#include "platform/host/transcript.h"
#include "platform/text_encoding.h"

namespace velmora {

void ThrowScenarioMismatch(const Scenario& scenario, const ScenarioStep* step,
                           const std::string& waiting, const std::string& why) {
  std::string message;
  if (step) {
    message = "scenario line " + std::to_string(step->line) + " (\"" + step->source +
              "\"): " + Transcript::Render(waiting);
  } else {
    message = "scenario exhausted after line " + std::to_string(scenario.LastLine()) +
              ": " + Transcript::Render(waiting);
  }
  if (!why.empty()) message += ": " + Transcript::Render(why);
  throw ScenarioMismatch(message);
}

void ScriptedFrontEnd::Mismatch(const ScenarioStep* step, const std::string& waiting,
                                const std::string& why) const {
  ThrowScenarioMismatch(*scenario_, step, waiting, why);
}

std::string ScriptedFrontEnd::RunEntry(HostWindow& window) {
  const std::string waiting = "window " + window.name() + " waits for an entry";
  const ScenarioStep* step = scenario_->Take();
  if (!step) Mismatch(nullptr, waiting, "");
  if (step->verb != "window") Mismatch(step, waiting, "the step is not \"window\"");
  if (UpperAscii(step->name) != window.name())
    Mismatch(step, waiting, "the scenario names window " + step->name);
  while (true) {
    step = scenario_->Take();
    if (!step) Mismatch(nullptr, waiting, "no \"key\" ends the entry");
    std::string why;
    if (step->verb == "set") {
      if (!window.CanUserSet(step->name, &why)) Mismatch(step, waiting, why);
      window.SetValue(step->name, step->value);
    } else if (step->verb == "select") {
      const int row = ReadRowNumber(step->value);
      if (!window.CanUserSelect(step->name, row, &why)) Mismatch(step, waiting, why);
      window.Select(step->name, row);
    } else if (step->verb == "current") {
      if (!window.HasField(step->name))
        Mismatch(step, waiting, "window " + window.name() + " has no field " + step->name);
      window.current_field = UpperAscii(step->name);
    } else if (step->verb == "key") {
      const std::string code = UpperAscii(step->name);
      const WindowDescription* d = window.description();
      if (code.size() != 3) Mismatch(step, waiting, "an answer code has 3 characters");
      if (d && !d->answers.empty() && !d->HasAnswer(code))
        Mismatch(step, waiting, "window " + window.name() + " has no answer code " + code);
      return code;
    } else {
      Mismatch(step, waiting, "the entry is not ended by \"key\"");
    }
  }
}

bool ScriptedFrontEnd::AskYesNo(const std::string& question, const HostWindow* top) {
  const std::string waiting = "the question \"" + question + "\" (window " +
                              (top ? top->name() : std::string("none")) +
                              ") waits for yes or no";
  const ScenarioStep* step = scenario_->Take();
  if (!step) Mismatch(nullptr, waiting, "");
  if (step->verb == "yes") return true;
  if (step->verb == "no") return false;
  Mismatch(step, waiting, "");
}

std::string ScriptedFrontEnd::ChooseFolder(const std::string&, const std::string& title) {
  const std::string waiting = "the folder chooser \"" + title + "\" waits for a folder";
  const ScenarioStep* step = scenario_->Take();
  if (!step) Mismatch(nullptr, waiting, "");
  if (step->verb != "folder") Mismatch(step, waiting, "the step is not \"folder\"");
  return step->name;
}

std::vector<std::string> ScriptedFrontEnd::ChooseFiles(const std::string&, const std::string& name,
                                                       const std::string&, bool) {
  const std::string waiting = "the file chooser (proposed \"" + name + "\") waits for a file";
  const ScenarioStep* step = scenario_->Take();
  if (!step) Mismatch(nullptr, waiting, "");
  if (step->verb != "file") Mismatch(step, waiting, "the step is not \"file\"");
  if (step->name.empty()) return {};
  return {step->name};
}

}  // namespace velmora
