// The Qt front ends' tests run on Qt's offscreen platform; screenshots go
// to the build folder's test output, never to the sources.
#pragma once

#include <string>

class QWidget;

namespace velmora::testing {

// Starts the one application of the test program on the offscreen platform.
void EnsureOffscreenApplication();

// Saves the widget as a PNG under the test output folder; returns the path
// (empty when it could not be written).
std::string SaveScreenshot(QWidget* widget, const std::string& name);

}  // namespace velmora::testing
