#include "app/front_end.h"

#include "platform/host/qt_session.h"

namespace velmora {

namespace {

class QtFrontEnd : public InteractiveFrontEnd {
 public:
  InteractiveHostSession session;
};

}  // namespace

std::unique_ptr<InteractiveFrontEnd> StartInteractiveFrontEnd(const std::string& catalogueFolder,
                                                              const std::string& transcript,
                                                              int, char**, std::string* error) {
  if (!DesktopDisplayAvailable(error)) return nullptr;
  auto front = std::make_unique<QtFrontEnd>();
  if (!front->session.Start(catalogueFolder, transcript, error)) return nullptr;
  return front;
}

}  // namespace velmora
