// A run that needs windows is handed to the desktop program beside the real
// program, once; anything else under that name is refused with its name.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/scratch_folder.h"
#include "common/test_files.h"
#include "e2e/program_run.h"

namespace velmora {
namespace {

using testing::ScratchFolder;
namespace fs = std::filesystem;

TEST(DesktopHandover, RefusesADesktopProgramThatIsNotOne) {
  struct Cas {
    const char* nom;
    const char* beside;  // what velmora-desktop is: none, a link to velmora, a copy of it
    const char* cause;
  };
  const Cas cas[] = {
      {"none beside", nullptr, "est absent"},
      {"a link to the program itself", "link", "est ce programme-ci"},
      {"a copy of the program itself", "copy", "a rendu la main"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ScratchFolder dir;
    // The program as installed elsewhere: its own path is the one run. A
    // copy, never a hard link: the folder's clean-up changes modes.
    const std::string programme = dir / "velmora";
    fs::copy_file(VELMORA_PROGRAM, programme);
    if (c.beside != nullptr && std::string(c.beside) == "link")
      fs::create_symlink("velmora", dir / "velmora-desktop");
    if (c.beside != nullptr && std::string(c.beside) == "copy")
      fs::copy_file(programme, dir / "velmora-desktop");
    const std::string sortie = testing::RunCommand(
        "cd '" + dir.path() + "' && env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 ./velmora --install . 2>&1; "
        "echo status=$?");
    EXPECT_NE(sortie.find(c.cause), std::string::npos) << sortie;
    EXPECT_NE(sortie.find("status=1"), std::string::npos) << sortie;
    // Started once: a single refusal, not one per restart.
    EXPECT_EQ(sortie.find("ne peuvent pas"), sortie.rfind("ne peuvent pas")) << sortie;
  }
}

}  // namespace
}  // namespace velmora
