// The program on the sample installation with the demo scenario, each window
// drawn by the desktop front end and kept as a picture of the test output.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/scratch_folder.h"
#include "platform/process.h"
#include "platform_qt/qt_test_support.h"

#ifdef VELMORA_PROGRAM
namespace velmora {
namespace {

int RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
  std::string error;
  const int pid = StartProcess(program, arguments, &error);
  EXPECT_GE(pid, 0) << error;
  if (pid < 0) return -1;
  int status = -1;
  // The whole review with its pictures, under the sanitizers on a busy
  // machine, has taken more than two minutes. A run past the limit is ended
  // rather than left writing after the test has gone.
  const ProcessWait wait = WaitForProcess(pid, 300000, &status);
  if (wait == ProcessWait::Running) TerminateProcess(pid);
  EXPECT_EQ(wait, ProcessWait::Ended) << program;
  return status;
}

TEST(ProgramPictures, DemoScenarioLeavesAPictureOfEachWindow) {
  testing::EnsureOffscreenApplication();  // the program inherits the offscreen platform
  testing::ScratchFolder scratch;
  const std::filesystem::path sample = std::filesystem::path(scratch.path()) / "sample";
  std::filesystem::copy(std::string(VELMORA_SOURCE_DIR) + "/sample", sample,
                        std::filesystem::copy_options::recursive);
  ASSERT_EQ(RunProgram(VELMORA_FIXTURES_PROGRAM,
                {(sample / "fixtures").string(), (sample / "BASE").string()}),
            0);
  const std::string pictures = std::string(VELMORA_TEST_OUTPUT_DIR) + "/program";
  std::filesystem::remove_all(pictures);
  ASSERT_EQ(RunProgram(VELMORA_PROGRAM, {"--install", (sample / "VELMORA").string(), "--script",
                                  std::string(VELMORA_SOURCE_DIR) + "/sample/scenarios/demo.txt",
                                  "--pictures", pictures}),
            0);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(pictures)) {
    names.push_back(entry.path().filename().string());
    const QImage picture(QString::fromStdString(entry.path().string()));
    EXPECT_FALSE(picture.isNull()) << names.back();
    // Each window and form as drawn on the screen of the tests, whole.
    EXPECT_LE(picture.width(), testing::kScreenWidth) << names.back();
    EXPECT_LE(picture.height(), testing::kScreenHeight) << names.back();
  }
  std::sort(names.begin(), names.end());
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names[0], "001-AFFRGPD.png");
  EXPECT_EQ(names[1], "002-MENUIM.png");
  // The demo dossier's identity window, then the menu on that dossier.
  const auto identity = std::find_if(names.begin(), names.end(), [](const std::string& n) {
    return n.ends_with("-CLIENTIM.png");
  });
  ASSERT_NE(identity, names.end());
  ASSERT_NE(identity + 1, names.end());
  EXPECT_TRUE((identity + 1)->ends_with("-MENUIM.png")) << *(identity + 1);
}

}  // namespace
}  // namespace velmora
#endif
