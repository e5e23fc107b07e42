// The Qt front ends' tests run on Qt's offscreen platform; screenshots go
// to the build folder's test output, never to the sources.
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace velmora::testing {

// Starts the one application of the test program on the offscreen platform,
// or on the X server of DISPLAY when VELMORA_TEST_X11 is set.
void EnsureOffscreenApplication();

// Saves the widget as a PNG under the test output folder; returns the path
// (empty when it could not be written).
std::string SaveScreenshot(QWidget* widget, const std::string& name);

// The screen of the tests: an adviser's laptop.
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 800;

// Fails unless the window, laid out, fits the screen below a title bar: what
// does not fit must be in a scroll area.
void ExpectFitsTheScreen(QWidget* window, const std::string& what);

// Fails when a visible column of a table of the window has no caption of its
// own (empty, or the bare number the table gives a column it was not told).
void ExpectCaptionedColumns(QWidget* window, const std::string& what);

// The ways a window goes away without its front end asking: its desktop
// window destroyed, or the window withdrawn (hidden) by a window manager.
struct WindowTakenAway {
  const char* how;
  void (*take)(QWidget*);
};
const std::vector<WindowTakenAway>& WaysAWindowIsTakenAway();

}  // namespace velmora::testing
