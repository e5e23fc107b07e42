// A program folder of the running test's own beside copies of the sample
// installation's pictures.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "common/test_files.h"
#include "platform/settings.h"

namespace velmora::testing {

// One folder per test, so that a test removing a picture races no test of
// another process reading it. Returns the installation's root; the program
// folder is its "prog" and the pictures are in its "Images".
inline std::filesystem::path InstallationAvecImages(const std::string& sous,
                                                    std::initializer_list<const char*> images) {
  namespace fs = std::filesystem;
  const fs::path racine =
      fs::path(OutputDir(sous)) /
      (std::string("installation-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(racine);
  fs::create_directories(racine / "prog");
  fs::create_directories(racine / "Images");
  const fs::path source = fs::path(VELMORA_SOURCE_DIR) / "sample" / "IMAGES";
  for (const char* nom : images)
    if (fs::exists(source / nom)) fs::copy_file(source / nom, racine / "Images" / nom);
  SetInstallFolder((racine / "prog").string());
  return racine;
}

}  // namespace velmora::testing
