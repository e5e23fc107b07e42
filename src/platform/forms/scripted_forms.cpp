#include "platform/forms/scripted_forms.h"

#include "platform/host/scripted_front_end.h"
#include "platform/host/window_catalogue.h"
#include "platform/text_encoding.h"

namespace velmora {
namespace {

bool IsActionVerb(const std::string& verb) {
  return verb == "click" || verb == "check" || verb == "uncheck" || verb == "set" ||
         verb == "select" || verb == "key" || verb == "drag";
}

FormAction ActionOf(const ScenarioStep& step) {
  FormAction a;
  a.control = step.name;
  a.value = step.value;
  if (step.verb == "click") a.kind = FormAction::Kind::Click;
  if (step.verb == "check") a.kind = FormAction::Kind::Check;
  if (step.verb == "uncheck") a.kind = FormAction::Kind::Uncheck;
  if (step.verb == "set") a.kind = FormAction::Kind::Set;
  if (step.verb == "select") a.kind = FormAction::Kind::Select;
  if (step.verb == "key") a.kind = FormAction::Kind::Key;
  if (step.verb == "drag") a.kind = FormAction::Kind::Drag;
  return a;
}

}  // namespace

void ScriptedFormsFrontEnd::Mismatch(const ScenarioStep* step, const std::string& waiting,
                                     const std::string& why) const {
  ThrowScenarioMismatch(*scenario_, step, waiting, why);
}

bool ScriptedFormsFrontEnd::Names(const FormModel& form, const std::string& name) const {
  const std::string n = UpperAscii(name);
  return n == UpperAscii(form.name()) || n == UpperAscii(form.caption);
}

void ScriptedFormsFrontEnd::FormShown(FormModel& form) {
  if (transcript_) transcript_->Command("form " + form.caption);
}

void ScriptedFormsFrontEnd::RunAction(FormModel& form) {
  const std::string waiting = "form " + form.caption + " waits for an action";
  const ScenarioStep* step = scenario_->Take();
  if (!step) Mismatch(nullptr, waiting, "");
  if (step->verb == "form") {
    if (!Names(form, step->name)) Mismatch(step, waiting, "the scenario names form " + step->name);
    currentForm_ = step->name;
    step = scenario_->Take();
    if (!step) Mismatch(nullptr, waiting, "");
  }
  // Looking changes nothing: the transcript gets what the control shows and
  // the form still waits for its action.
  while (step->verb == "look") {
    if (!Names(form, currentForm_))
      Mismatch(step, waiting, "no \"form " + form.caption + "\" step comes before it");
    const FormControl* c = form.Find(step->name);
    if (!c) Mismatch(step, waiting, "form " + form.name() + " has no control " + step->name);
    if (transcript_) {
      transcript_->Answer(Utf8ToCp1252(step->source));
      for (const std::string& line : DescribeDrawn(*c)) transcript_->Drawn(line);
    }
    step = scenario_->Take();
    if (!step) Mismatch(nullptr, waiting, "");
  }
  if (!IsActionVerb(step->verb)) Mismatch(step, waiting, "the step is not an action on a form");
  if (!Names(form, currentForm_))
    Mismatch(step, waiting, "no \"form " + form.caption + "\" step comes before it");
  std::string why;
  if (!form.Apply(ActionOf(*step), &why)) Mismatch(step, waiting, why);
  if (transcript_) transcript_->Answer(Utf8ToCp1252(step->source));
}

void ScriptedFormsFrontEnd::ShowMessage(FormModel*, MessageKind, const std::string& text) {
  if (transcript_) transcript_->Message(text);
}

bool ScriptedFormsFrontEnd::AskYesNo(FormModel* owner, const std::string& question) {
  const std::string waiting = "the question \"" + question + "\" (form " +
                              (owner ? owner->caption : std::string("none")) +
                              ") waits for yes or no";
  if (transcript_) transcript_->Command("OUINON," + question);
  const ScenarioStep* step = scenario_->Take();
  if (!step) Mismatch(nullptr, waiting, "");
  if (step->verb != "yes" && step->verb != "no") Mismatch(step, waiting, "");
  const bool yes = step->verb == "yes";
  if (transcript_) transcript_->YesNo(yes);
  return yes;
}

bool ScriptedFormsFrontEnd::AskSaveFile(FormModel* owner, const SaveDialogRequest& request,
                                        std::string* path) {
  const std::string waiting = "the save dialog \"" + request.title + "\" (form " +
                              (owner ? owner->caption : std::string("none")) +
                              ") waits for a file";
  const ScenarioStep* step = scenario_->Take();
  if (!step) Mismatch(nullptr, waiting, "");
  if (step->verb != "file") Mismatch(step, waiting, "the step is not \"file\"");
  if (transcript_) transcript_->Answer(Utf8ToCp1252(step->source));
  if (step->name.empty()) return false;
  if (path) *path = step->name;
  return true;
}

}  // namespace velmora
