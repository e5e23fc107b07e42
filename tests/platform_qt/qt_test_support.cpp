#include "platform_qt/qt_test_support.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace velmora::testing {

void EnsureOffscreenApplication() {
  if (QApplication::instance()) return;
  // A screen the size of an adviser's desktop, so that windows held to the
  // screen are drawn as they would be there.
  const std::filesystem::path config =
      std::filesystem::path(VELMORA_TEST_OUTPUT_DIR) / "offscreen.json";
  std::error_code ec;
  std::filesystem::create_directories(config.parent_path(), ec);
  // Test programs start in parallel: each writes its own copy and renames it
  // in place, so none reads the file half written.
  const std::filesystem::path copy =
      config.string() + "." + std::to_string(static_cast<long>(getpid()));
  std::ofstream(copy) << R"({"screens": [{"name": "desktop", "x": 0, "y": 0, )"
                      << R"("width": 1280, "height": 1024, "logicalDpi": 96, "dpr": 1}]})";
  std::filesystem::rename(copy, config, ec);
  setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.string()).c_str(), 1);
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
  // Layouts settle on posted events: draw what the user would see.
  QCoreApplication::processEvents();
  return widget->grab().save(QString::fromStdString(path), "PNG") ? path : "";
}

}  // namespace velmora::testing
