#include "platform/image_size.h"

#include <gtest/gtest.h>

#include "common/picture_headers.h"
#include "common/scratch_folder.h"

namespace velmora {
namespace {

using namespace velmora::testing;

TEST(ReadImageSize, ReadsTheHeaderOfEachFormat) {
  ScratchFolder dir;
  std::string ico(22, '\0');
  ico[2] = 1;
  ico[4] = 1;
  ico[6] = 48;  // width; height 0 means 256
  std::string wmf(22, '\0');
  PutLe(wmf, 0, 0x9AC6CDD7, 4);
  PutLe(wmf, 10, 1440, 2);
  PutLe(wmf, 12, 720, 2);
  std::string bmpTopDown = BmpHeader(10, 20);
  PutLe(bmpTopDown, 22, static_cast<uint32_t>(-20), 4);
  struct Cas { const char* name; std::string bytes; int w, h; };
  const Cas cas[] = {
      {"a.bmp", BmpHeader(400, 100), 400, 100},
      {"b.bmp", bmpTopDown, 10, 20},
      {"c.png", PngHeader(7, 9), 7, 9},
      {"d.jpg", JpegHeader(640, 480), 640, 480},
      {"e.ico", ico, 48, 256},
      {"f.wmf", wmf, 1440, 720},
  };
  for (const auto& c : cas) {
    int w = 0, h = 0;
    EXPECT_TRUE(ReadImageSize(dir.Write(c.name, c.bytes), w, h)) << c.name;
    EXPECT_EQ(w, c.w) << c.name;
    EXPECT_EQ(h, c.h) << c.name;
  }
}

TEST(ReadImageSize, RefusesWhatIsNoPicture) {
  ScratchFolder dir;
  int w = 1, h = 1;
  EXPECT_FALSE(ReadImageSize(dir / "missing.bmp", w, h));
  EXPECT_EQ(w, 0);
  EXPECT_FALSE(ReadImageSize(dir.Write("t.bmp", "just text"), w, h));
  EXPECT_FALSE(ReadImageSize(dir.Write("j.jpg", "\xFF\xD8\xFF"), w, h));  // cut short
  EXPECT_FALSE(ReadImageSize(dir.Write("z.bmp", BmpHeader(0, 5)), w, h));
}

}  // namespace
}  // namespace velmora
