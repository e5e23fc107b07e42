// The interactive front end of the program (windows on the screen). The
// scripted front end is the platform's; this one is chosen when no scenario
// is given.
#pragma once

#include <memory>
#include <string>

namespace velmora {

class InteractiveFrontEnd {
 public:
  virtual ~InteractiveFrontEnd() = default;
};

// Starts the interactive front end and installs its window host; null, with
// the reason, when this build has none.
std::unique_ptr<InteractiveFrontEnd> StartInteractiveFrontEnd(const std::string& catalogueFolder,
                                                              const std::string& transcript,
                                                              int argc, char** argv,
                                                              std::string* error);

}  // namespace velmora
