#include "platform_qt/qt_test_support.h"

#include "platform/host/qt_support.h"

#include <QApplication>
#include <QHeaderView>
#include <QPixmap>
#include <QTableWidget>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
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
                      << R"("width": )" << kScreenWidth << R"(, "height": )" << kScreenHeight
                      << R"(, "logicalDpi": 96, "dpr": 1}]})";
  std::filesystem::rename(copy, config, ec);
  // Under a real X server with a window manager (the desktop's own run of the
  // tests), the windows are real ones.
  const char* x11 = std::getenv("VELMORA_TEST_X11");
  if (x11 != nullptr && *x11 != '\0' && std::getenv("DISPLAY") != nullptr)
    setenv("QT_QPA_PLATFORM", "xcb", 1);
  else
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.string()).c_str(), 1);
  static int argc = 1;
  static char name[] = "platform_qt_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* application = new QApplication(argc, argv);
  (void)application;
  qt::SpeakFrench();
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

void ExpectFitsTheScreen(QWidget* window, const std::string& what) {
  QCoreApplication::processEvents();
  constexpr int kTitleBar = 40;
  const QSize laid = window->minimumSizeHint().expandedTo(window->minimumSize());
  EXPECT_LE(laid.width(), kScreenWidth) << what;
  EXPECT_LE(laid.height(), kScreenHeight - kTitleBar) << what;
  const QRect shown = window->geometry();
  EXPECT_GE(shown.left(), 0) << what;
  EXPECT_GE(shown.top(), 0) << what;
  EXPECT_LE(shown.right(), kScreenWidth - 1) << what;
  EXPECT_LE(shown.bottom(), kScreenHeight - 1) << what;
}

void ExpectCaptionedColumns(QWidget* window, const std::string& what) {
  for (QTableWidget* table : window->findChildren<QTableWidget*>()) {
    if (!table->isVisibleTo(window)) continue;
    for (int c = 0; c < table->columnCount(); ++c) {
      if (table->isColumnHidden(c)) continue;
      const QTableWidgetItem* header = table->horizontalHeaderItem(c);
      const QString caption = header ? header->text().trimmed() : QString();
      bool number = false;
      caption.toInt(&number);
      EXPECT_FALSE(caption.isEmpty() || number)
          << what << " " << table->objectName().toStdString() << " column " << c + 1 << ": \""
          << caption.toStdString() << "\"";
    }
  }
}

const std::vector<WindowTakenAway>& WaysAWindowIsTakenAway() {
  static const std::vector<WindowTakenAway> ways = {
      {"desktop window destroyed", [](QWidget* w) { w->windowHandle()->destroy(); }},
      {"window withdrawn", [](QWidget* w) { w->hide(); }},
  };
  return ways;
}

}  // namespace velmora::testing
