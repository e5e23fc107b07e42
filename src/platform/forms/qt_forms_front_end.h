// The interactive front end of the forms: each form shown is a desktop
// window drawn from its headless model (panels as boxes, the page control as
// stacked pages, check lists with ticks, the preview as the rendered page at
// its zoom, the gauge as a progress bar). The user's clicks, ticks, typing
// and selections become the model's actions; keys go to the form first, as
// the form's own shortcuts; Escape closes a dialog that has none. Needs a
// running QApplication.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/forms/form_model.h"

class QWidget;

namespace velmora {

class QtFormsFrontEnd : public FormFrontEnd {
 public:
  QtFormsFrontEnd();
  ~QtFormsFrontEnd() override;
  QtFormsFrontEnd(const QtFormsFrontEnd&) = delete;
  QtFormsFrontEnd& operator=(const QtFormsFrontEnd&) = delete;

  void FormShown(FormModel& form) override;
  void FormClosed(FormModel& form) override;
  void RunAction(FormModel& form) override;
  void ShowMessage(FormModel* owner, MessageKind kind, const std::string& text) override;
  bool AskYesNo(FormModel* owner, const std::string& question) override;
  bool AskSaveFile(FormModel* owner, const SaveDialogRequest& request,
                   std::string* path) override;
  void Repaint(FormModel& form) override;
  bool ChoosesFilesInDialogs() const override { return true; }

  // The desktop window of a form shown (nullptr: none).
  QWidget* WidgetOf(const FormModel& form) const;

  // Called once the front end waits for the user, with what it waits on:
  // the form's window, a message box or the save dialog. Tests act through it.
  void SetWaitingHook(std::function<void(QWidget*)> hook);
  // Where the front end's log lines go (default: standard error). UTF-8.
  void SetLog(std::function<void(const std::string&)> log);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The Windows key code of a Qt key (13 Enter, 27 Escape, 33/34 page up and
// down, 107/109 the pad's plus and minus, 112.. F1..); 0 for none.
int WindowsKeyCode(int qt_key, bool keypad);

}  // namespace velmora
