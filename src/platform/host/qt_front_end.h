// The interactive front end of the window host: each open window of the
// program is a desktop window drawn from its catalogue entry (fields by
// kind, tables, lists, one button per answer code); an entry waits for a
// button or a key (Enter = "RET", Escape = "ESC", F1..F9 = "TF1".."TF9",
// F10 = "TF0"); messages and questions are message boxes. Needs a running
// QApplication.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/host/window_host.h"

class QWidget;

namespace velmora {

class QtHostFrontEnd : public HostFrontEnd {
 public:
  QtHostFrontEnd();
  ~QtHostFrontEnd() override;
  QtHostFrontEnd(const QtHostFrontEnd&) = delete;
  QtHostFrontEnd& operator=(const QtHostFrontEnd&) = delete;

  std::string RunEntry(HostWindow& window) override;
  bool AskYesNo(const std::string& question, const HostWindow* top) override;
  void ShowMessage(bool error, const std::string& text) override;
  void WindowOpened(HostWindow& window) override;
  void WindowClosing(HostWindow& window) override;
  void ProcessPendingEvents(HostWindow* top) override;
  std::string ChooseFolder(const std::string& start, const std::string& title) override;
  std::vector<std::string> ChooseFiles(const std::string& start, const std::string& name,
                                       const std::string& filter, bool several) override;

  // The desktop window drawn for a window of the host (nullptr: none).
  QWidget* WidgetOf(const HostWindow& window) const;

  // Called once the front end waits for the user, with what it waits on:
  // the window of an entry or the message box. Tests act through it.
  void SetWaitingHook(std::function<void(QWidget*)> hook);
  // Where the front end's log lines go (default: standard error). UTF-8.
  void SetLog(std::function<void(const std::string&)> log);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace velmora
