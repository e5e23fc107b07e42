// The scripted front end of the forms: every user action comes from the
// scenario, in the steps
//   form NAME              the following steps act on that form (name or caption)
//   click NAME             a button or menu item
//   check NAME / uncheck NAME   a check box or radio button; "LIST,ROW" a list's row
//   set NAME = VALUE       an edit
//   select NAME = ROW      a list's row (from 1)
//   key CODE               a key press (key code: 13 Enter, 27 Escape, ...)
//   drag NAME = GX,GY,TX,TY   the mouse grabs the control at GX,GY (inside it)
//                          and is released at TX,TY (in the form)
//   look NAME              writes what the control shows into the transcript
//   file PATH              the answer to a save dialog ("file" alone cancels it)
//   yes / no               the answer to a question
// Message boxes are recorded and acknowledged without a step. A step that
// does not fit what the form waits for, or the end of the scenario, ends the
// run (ScenarioMismatch).
#pragma once

#include <string>

#include "platform/forms/form_model.h"
#include "platform/host/scenario.h"
#include "platform/host/transcript.h"

namespace velmora {

class ScriptedFormsFrontEnd : public FormFrontEnd {
 public:
  // The transcript may be null.
  ScriptedFormsFrontEnd(Scenario* scenario, Transcript* transcript)
      : scenario_(scenario), transcript_(transcript) {}

  void FormShown(FormModel& form) override;
  void RunAction(FormModel& form) override;
  void ShowMessage(FormModel* owner, MessageKind kind, const std::string& text) override;
  bool AskYesNo(FormModel* owner, const std::string& question) override;
  bool AskSaveFile(FormModel* owner, const SaveDialogRequest& request,
                   std::string* path) override;

 private:
  [[noreturn]] void Mismatch(const ScenarioStep* step, const std::string& waiting,
                             const std::string& why) const;
  bool Names(const FormModel& form, const std::string& name) const;

  Scenario* scenario_;
  Transcript* transcript_;
  std::string currentForm_;  // the form named by the last "form" step
};

}  // namespace velmora
