#include "platform/process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/scratch_folder.h"
#include "platform/files.h"

namespace velmora {
namespace {

using testing::CurrentFolderSwitch;
using testing::ScratchFolder;

TEST(Process, StartsWithAnArgumentVectorAndSeesTheExit) {
  ScratchFolder dir;
  CurrentFolderSwitch cd(dir.path());
  // No shell: the separators and quotes reach the program as they are.
  const int pid = StartProcess("/usr/bin/touch", {"a b;c", "$(x)"});
  ASSERT_GT(pid, 0);
  int status = -1;
  EXPECT_EQ(WaitForProcess(pid, 10000, &status), ProcessWait::Ended);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(PathExists(dir / "a b;c"));
  EXPECT_TRUE(PathExists(dir / "$(x)"));

  const int failing = StartProcess("/bin/false", {});
  ASSERT_GT(failing, 0);
  EXPECT_EQ(WaitForProcess(failing, 10000, &status), ProcessWait::Ended);
  EXPECT_EQ(status, 1);
}

TEST(Process, AMissingProgramDoesNotStart) {
  std::string error;
  EXPECT_EQ(StartProcess("/no/such/RURERE.EXE", {}, &error), -1);
  EXPECT_NE(error.find("RURERE.EXE"), std::string::npos);
  EXPECT_EQ(StartProcess("", {}, &error), -1);
}

TEST(Process, EndsOnlyProcessesItStarted) {
  const int pid = StartProcess("/bin/sleep", {"600"});
  ASSERT_GT(pid, 0);
  EXPECT_EQ(WaitForProcess(pid, 0), ProcessWait::Running);
  EXPECT_EQ(StartedProcessesNamed("SLEEP.EXE"), std::vector<int>{pid});
  EXPECT_TRUE(TerminateProcess(pid));
  EXPECT_TRUE(StartedProcessesNamed("sleep").empty());
  EXPECT_FALSE(TerminateProcess(1));  // not ours
  EXPECT_EQ(WaitForProcess(1, 0), ProcessWait::Failed);
}

// The replacing program gets the whole vector as given, its own name first;
// a program that cannot run leaves this process going with the reason.
TEST(ReplaceProcess, RunsInPlaceOrSaysWhyNot) {
  const pid_t enfant = fork();
  ASSERT_GE(enfant, 0);
  if (enfant == 0) {
    ReplaceProcess("/bin/sh", {"sh", "-c", "test \"$0 $1\" = \"nom a b\" && exit 7", "nom",
                               "a b"});
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(enfant, &status, 0), enfant);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 7);

  EXPECT_EQ(ReplaceProcess("/no/such/velmora-desktop", {"velmora-desktop"}),
            "/no/such/velmora-desktop: No such file or directory");
}

TEST(SplitCommandLine, FollowsTheWindowsRules) {
  struct Cas { const char* line; std::vector<std::string> args; };
  const Cas cas[] = {
      {"", {}},
      {"  a  b ", {"a", "b"}},
      {"\"C:\\Program Files\\x.txt\" -f", {"C:\\Program Files\\x.txt", "-f"}},
      {"a\\\\\"b c\"", {"a\\b c"}},
      {"say \\\"hi\\\"", {"say", "\"hi\""}},
      {"\"\"", {""}},
      {"C:\\dir\\", {"C:\\dir\\"}},
  };
  for (const auto& c : cas) EXPECT_EQ(SplitCommandLine(c.line), c.args) << c.line;
}

}  // namespace
}  // namespace velmora
