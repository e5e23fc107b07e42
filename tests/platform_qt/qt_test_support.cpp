#include "platform_qt/qt_test_support.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>
#include <filesystem>

namespace velmora::testing {

void EnsureOffscreenApplication() {
  if (QApplication::instance()) return;
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "platform_qt_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* application = new QApplication(argc, argv);
  (void)application;
}

std::string SaveScreenshot(QWidget* widget, const std::string& name) {
  const std::filesystem::path folder = VELMORA_TEST_OUTPUT_DIR;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string path = (folder / (name + ".png")).string();
  return widget->grab().save(QString::fromStdString(path), "PNG") ? path : "";
}

}  // namespace velmora::testing
