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

}  // namespace
}  // namespace velmora
