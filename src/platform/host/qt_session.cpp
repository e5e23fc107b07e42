#include "platform/host/qt_session.h"

#include <QApplication>
#include <cstdlib>

#include "platform/forms/form_model.h"
#include "platform/forms/qt_forms_front_end.h"
#include "platform/host/host_library.h"
#include "platform/host/qt_front_end.h"
#include "platform/host/qt_support.h"
#include "platform/host/transcript.h"
#include "platform/host/window_catalogue.h"
#include "platform/host/window_host.h"

namespace velmora {
namespace {

bool Set(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

// The application lives to the end of the process: Qt keeps pointers to
// its arguments, and windows may outlive a session in tests.
void EnsureApplication() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "velmora";
  static char* argv[] = {name, nullptr};
  static QApplication* application = new QApplication(argc, argv);
  (void)application;
  QApplication::setApplicationName("Velmora");
  qt::SpeakFrench();
}

}  // namespace

bool DesktopDisplayAvailable(std::string* why) {
  if (Set("QT_QPA_PLATFORM") || Set("DISPLAY") || Set("WAYLAND_DISPLAY")) return true;
  if (why)
    *why = "no desktop display (DISPLAY and WAYLAND_DISPLAY are not set); run with --script "
           "SCENARIO, or set QT_QPA_PLATFORM";
  return false;
}

bool StartDesktopApplication(std::string* why) {
  if (!DesktopDisplayAvailable(why)) return false;
  EnsureApplication();
  return true;
}

struct InteractiveHostSession::Impl {
  WindowCatalogue catalogue;
  Transcript transcript;
  std::unique_ptr<QtHostFrontEnd> front_end;
  std::unique_ptr<WindowHost> host;
  std::unique_ptr<QtFormsFrontEnd> forms;
};

InteractiveHostSession::InteractiveHostSession() : impl_(std::make_unique<Impl>()) {}

InteractiveHostSession::~InteractiveHostSession() {
  if (impl_->host && InstalledWindowHost() == impl_->host.get()) InstallWindowHost(nullptr);
  if (impl_->forms && InstalledFormFrontEnd() == impl_->forms.get()) InstallFormFrontEnd(nullptr);
  impl_->forms.reset();
  impl_->host.reset();
  impl_->front_end.reset();
}

bool InteractiveHostSession::Start(const std::string& catalogue_folder,
                                   const std::string& transcript_path, std::string* error) {
  if (!DesktopDisplayAvailable(error)) return false;
  if (!impl_->catalogue.LoadFolder(catalogue_folder, error)) return false;
  if (!transcript_path.empty() && !impl_->transcript.Open(transcript_path)) {
    if (error) *error = "cannot write the transcript " + transcript_path;
    return false;
  }
  EnsureApplication();
  impl_->front_end = std::make_unique<QtHostFrontEnd>();
  impl_->host = std::make_unique<WindowHost>(&impl_->catalogue, impl_->front_end.get(),
                                             transcript_path.empty() ? nullptr : &impl_->transcript);
  InstallWindowHost(impl_->host.get());
  impl_->forms = std::make_unique<QtFormsFrontEnd>();
  InstallFormFrontEnd(impl_->forms.get());
  return true;
}

WindowHost* InteractiveHostSession::host() { return impl_->host.get(); }
QtFormsFrontEnd* InteractiveHostSession::forms() { return impl_->forms.get(); }
QtHostFrontEnd* InteractiveHostSession::front_end() { return impl_->front_end.get(); }

}  // namespace velmora
