#include "app/desktop/front_end.h"

#include "platform/host/qt_pictures.h"
#include "platform/host/qt_session.h"

namespace velmora {

namespace {

class QtDesktopFrontEnd : public DesktopFrontEnd {
 public:
  bool StartInteractive(const std::string& catalogueFolder, const std::string& transcript, int,
                        char**, std::string* error) override {
    if (!DesktopDisplayAvailable(error)) return false;
    session_ = std::make_unique<InteractiveHostSession>();
    return session_->Start(catalogueFolder, transcript, error);
  }

  bool AttachPictures(WindowHost* host, const std::string& folder, std::string* error) override {
    return pictures_.Attach(host, folder, error);
  }

  std::string FirstPictureFailure() const override { return pictures_.FirstFailure(); }

 private:
  ScriptedRunPictures pictures_;
  std::unique_ptr<InteractiveHostSession> session_;
};

}  // namespace

std::unique_ptr<DesktopFrontEnd> MakeDesktopFrontEnd() {
  return std::make_unique<QtDesktopFrontEnd>();
}

}  // namespace velmora
