#include "platform/host/qt_pictures.h"

#include <QPixmap>
#include <QWidget>
#include <cctype>
#include <cstdio>
#include <filesystem>

#include "platform/forms/form_model.h"
#include "platform/forms/qt_forms_front_end.h"
#include "platform/host/qt_front_end.h"
#include "platform/host/qt_session.h"
#include "platform/host/window_host.h"

namespace velmora {
namespace {

// Saves pictures under a counter, so that they sort in the order of the run.
class PictureFolder {
 public:
  explicit PictureFolder(std::string folder) : folder_(std::move(folder)) {}

  void Save(QWidget* widget, const std::string& what) {
    if (!widget) return;
    char number[16];
    std::snprintf(number, sizeof number, "%03d-", ++count_);
    std::string name;
    for (char c : what) name += (std::isalnum(static_cast<unsigned char>(c)) || c == '-') ? c : '_';
    const std::filesystem::path path = std::filesystem::path(folder_) / (number + name + ".png");
    if (!widget->grab().save(QString::fromStdString(path.string()), "PNG") && failed_.empty())
      failed_ = path.string();
  }
  int count() const { return count_; }
  const std::string& failed() const { return failed_; }

 private:
  std::string folder_;
  int count_ = 0;
  std::string failed_;  // the first picture that could not be written
};

// Draws every window while the scenario's front end answers.
class PictureHostFrontEnd : public HostFrontEnd {
 public:
  PictureHostFrontEnd(HostFrontEnd* inner, PictureFolder* pictures)
      : inner_(inner), pictures_(pictures) {}

  std::string RunEntry(HostWindow& window) override {
    if (qt_.WidgetOf(window)) {
      qt_.ProcessPendingEvents(&window);
      pictures_->Save(qt_.WidgetOf(window), window.name());
    }
    return inner_->RunEntry(window);
  }
  bool AskYesNo(const std::string& question, const HostWindow* top) override {
    return inner_->AskYesNo(question, top);
  }
  void ShowMessage(bool error, const std::string& text) override {
    inner_->ShowMessage(error, text);
  }
  void WindowOpened(HostWindow& window) override {
    qt_.WindowOpened(window);
    inner_->WindowOpened(window);
  }
  void WindowClosing(HostWindow& window) override {
    qt_.WindowClosing(window);
    inner_->WindowClosing(window);
  }
  void ProcessPendingEvents(HostWindow* top) override {
    qt_.ProcessPendingEvents(top);
    inner_->ProcessPendingEvents(top);
  }
  QtHostFrontEnd& qt() { return qt_; }

 private:
  HostFrontEnd* inner_;
  PictureFolder* pictures_;
  QtHostFrontEnd qt_;
};

// The same for the forms.
class PictureFormsFrontEnd : public FormFrontEnd {
 public:
  PictureFormsFrontEnd(FormFrontEnd* inner, PictureFolder* pictures)
      : inner_(inner), pictures_(pictures) {}

  void FormShown(FormModel& form) override {
    qt_.FormShown(form);
    inner_->FormShown(form);
  }
  void FormClosed(FormModel& form) override {
    qt_.FormClosed(form);
    inner_->FormClosed(form);
  }
  void RunAction(FormModel& form) override {
    qt_.Repaint(form);
    pictures_->Save(qt_.WidgetOf(form), "form-" + form.name());
    inner_->RunAction(form);
  }
  void ShowMessage(FormModel* owner, MessageKind kind, const std::string& text) override {
    inner_->ShowMessage(owner, kind, text);
  }
  bool AskYesNo(FormModel* owner, const std::string& question) override {
    return inner_->AskYesNo(owner, question);
  }
  bool AskSaveFile(FormModel* owner, const SaveDialogRequest& request,
                   std::string* path) override {
    return inner_->AskSaveFile(owner, request, path);
  }
  void Repaint(FormModel& form) override {
    qt_.Repaint(form);
    inner_->Repaint(form);
  }

 private:
  FormFrontEnd* inner_;
  PictureFolder* pictures_;
  QtFormsFrontEnd qt_;
};

}  // namespace

struct ScriptedRunPictures::Impl {
  WindowHost* host = nullptr;
  HostFrontEnd* host_inner = nullptr;
  FormFrontEnd* forms_inner = nullptr;
  std::unique_ptr<PictureFolder> folder;
  std::unique_ptr<PictureHostFrontEnd> host_front;
  std::unique_ptr<PictureFormsFrontEnd> forms_front;
};

ScriptedRunPictures::ScriptedRunPictures() : impl_(std::make_unique<Impl>()) {}

ScriptedRunPictures::~ScriptedRunPictures() {
  // The scenario's own front ends take their places back.
  if (impl_->host && impl_->host->front_end() == impl_->host_front.get())
    impl_->host->SetFrontEnd(impl_->host_inner);
  if (impl_->forms_front && InstalledFormFrontEnd() == impl_->forms_front.get())
    InstallFormFrontEnd(impl_->forms_inner);
}

bool ScriptedRunPictures::Attach(WindowHost* host, const std::string& folder,
                                 std::string* error) {
  if (!host || !host->front_end()) {
    if (error) *error = "no scripted run to draw";
    return false;
  }
  // The display first: a run refused for want of one leaves no folder behind.
  if (!StartDesktopApplication(nullptr)) {
    if (error)
      *error = "--pictures draws the windows and needs a display: set DISPLAY or "
               "WAYLAND_DISPLAY, or QT_QPA_PLATFORM=offscreen";
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec || !std::filesystem::is_directory(folder)) {
    if (error) *error = "cannot make the picture folder " + folder;
    return false;
  }
  impl_->folder = std::make_unique<PictureFolder>(folder);
  impl_->host = host;
  impl_->host_inner = host->front_end();
  impl_->host_front = std::make_unique<PictureHostFrontEnd>(impl_->host_inner, impl_->folder.get());
  host->SetFrontEnd(impl_->host_front.get());
  if (FormFrontEnd* forms = InstalledFormFrontEnd()) {
    impl_->forms_inner = forms;
    impl_->forms_front = std::make_unique<PictureFormsFrontEnd>(forms, impl_->folder.get());
    InstallFormFrontEnd(impl_->forms_front.get());
  }
  return true;
}

int ScriptedRunPictures::saved() const { return impl_->folder ? impl_->folder->count() : 0; }

std::string ScriptedRunPictures::FirstFailure() const {
  return impl_->folder ? impl_->folder->failed() : std::string();
}

}  // namespace velmora
