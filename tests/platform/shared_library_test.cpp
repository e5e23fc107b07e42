#include "platform/shared_library.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using Length = unsigned long (*)(const char*);

TEST(LoadLibrarySymbols, FillsThePointersOrSaysWhatIsMissing) {
  struct Case {
    const char* file;
    const char* function;
    bool loads;
    const char* why;  // a part of the reason given
  };
  const Case cases[] = {
      {"libc.so.6", "strlen", true, ""},
      {"libvelmora-absent.so.9", "strlen", false, "libvelmora-absent.so.9"},
      {"libc.so.6", "velmora_absent_function", false, "lacks velmora_absent_function"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.function);
    Length length = nullptr;
    std::string why;
    EXPECT_EQ(LoadLibrarySymbols(c.file, {Bind(c.function, length)}, &why), c.loads);
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
    if (c.loads) {
      ASSERT_NE(length, nullptr);
      EXPECT_EQ(length("velmora"), 7u);
    }
  }
}

// A library that cannot be loaded is named by what it serves, and every
// later caller gets the same reason without a second attempt.
TEST(LoadLibraryOnce, KeepsTheFirstOutcomeForEveryCaller) {
  LoadedOnce missing;
  for (int call = 0; call < 2; ++call) {
    SCOPED_TRACE(call);
    Length length = nullptr;
    std::string why;
    EXPECT_FALSE(LoadLibraryOnce(missing, "libvelmora-absent.so.9", "store",
                                 {Bind("strlen", length)}, &why));
    EXPECT_EQ(why.rfind("the store library cannot be used: ", 0), 0u) << why;
    EXPECT_NE(why.find("libvelmora-absent.so.9"), std::string::npos) << why;
    EXPECT_EQ(length, nullptr);
  }
  LoadedOnce present;
  Length length = nullptr;
  std::string why;
  ASSERT_TRUE(LoadLibraryOnce(present, "libc.so.6", "C", {Bind("strlen", length)}, &why)) << why;
  EXPECT_EQ(length("velmora"), 7u);
  // Loaded: a second call binds nothing again.
  Length again = nullptr;
  EXPECT_TRUE(LoadLibraryOnce(present, "libc.so.6", "C", {Bind("strlen", again)}, &why));
  EXPECT_EQ(again, nullptr);
}

}  // namespace
}  // namespace velmora
