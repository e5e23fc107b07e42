// The shipped description of a window of the catalogue, for a test that
// needs a variant of it.
#pragma once

#include <string>

namespace velmora::testing {

// The text of resources/windows/<name>.win (UTF-8); empty when absent.
std::string ShippedWindowText(const std::string& name);

}  // namespace velmora::testing
