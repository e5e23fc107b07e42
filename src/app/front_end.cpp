#include "app/front_end.h"

namespace velmora {

std::unique_ptr<InteractiveFrontEnd> StartInteractiveFrontEnd(const std::string&,
                                                              const std::string&, int, char**,
                                                              std::string* error) {
  *error = "no interactive front end in this build: run with --script SCENARIO";
  return nullptr;
}

}  // namespace velmora
