/*
 * Finds an image's width and height from its header, without decoding the picture. ReadImageSize
 * loads up to 64 bytes, tells the format by its signature and reads the size at that format's
 * offsets. JPEG keeps its size at no fixed offset, so Jpeg walks the segments on the same open
 * stream. HasImageSignature keeps its own signature tests and looks at no dimensions.
 */
#include "platform/image_size.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace velmora {
namespace {

// No bounds check here or in the three readers below: the caller must already know that the bytes
// exist. Bytes 34 12 give 0x1234.
uint32_t Le16(const std::vector<unsigned char>& b, size_t at) {
  return b[at] | (b[at + 1] << 8);
}
uint32_t Le32(const std::vector<unsigned char>& b, size_t at) {
  return Le16(b, at) | (Le16(b, at + 2) << 16);
}
uint32_t Be16(const std::vector<unsigned char>& b, size_t at) {
  return (b[at] << 8) | b[at + 1];
}
uint32_t Be32(const std::vector<unsigned char>& b, size_t at) {
  return (Be16(b, at) << 16) | Be16(b, at + 2);
}

bool Jpeg(std::ifstream& in, int& width, int& height) {
  in.seekg(2);
  for (int guard = 0; guard < 10000; ++guard) {
    int c = in.get();
    while (c == 0xFF) c = in.get();  // fill bytes
    if (c == EOF) return false;
    const int marker = c;
    // These markers stand alone with no length field; reading one would swallow the next marker.
    if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) continue;
    const int hi = in.get(), lo = in.get();
    if (lo == EOF) return false;
    const int len = (hi << 8) | lo;
    if (len < 2) return false;
    // C4, C8 and CC lie inside the range but are not frame headers, so they carry no size.
    const bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 &&
                     marker != 0xC8 && marker != 0xCC;
    if (sof) {
      // One precision byte, then height before width: 08 01 E0 02 80 is 640 wide and 480 high.
      unsigned char s[5];
      if (!in.read(reinterpret_cast<char*>(s), 5)) return false;
      height = (s[1] << 8) | s[2];
      width = (s[3] << 8) | s[4];
      return width > 0 && height > 0;
    }
    // The length counts its own two bytes, already read: 16 leaves 14 to skip.
    in.seekg(len - 2, std::ios::cur);
  }
  return false;
}

}  // namespace

bool ReadImageSize(const std::string& nativePath, int& width, int& height) {
  width = height = 0;
  std::ifstream in(nativePath, std::ios::binary);
  if (!in) return false;
  std::vector<unsigned char> b(64, 0);
  in.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size()));
  const size_t got = static_cast<size_t>(in.gcount());
  // A file under 64 bytes leaves the stream failed, and the seek in Jpeg would then do nothing.
  in.clear();
  auto set = [&](long w, long h) {
    width = static_cast<int>(std::labs(w));
    height = static_cast<int>(std::labs(h));
    return width > 0 && height > 0;
  };
  if (got >= 26 && b[0] == 'B' && b[1] == 'M') {
    const uint32_t header = Le32(b, 14);
    if (header == 12) return set(Le16(b, 18), Le16(b, 20));  // OS/2 core header
    // Height is signed, negative for rows stored top-down; set turns -480 into 480.
    return set(static_cast<int32_t>(Le32(b, 18)), static_cast<int32_t>(Le32(b, 22)));
  }
  if (got >= 24 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G')
    return set(Be32(b, 16), Be32(b, 20));
  if (got >= 4 && b[0] == 0xFF && b[1] == 0xD8) return Jpeg(in, width, height);
  if (got >= 8 && Le16(b, 0) == 0 && Le16(b, 2) == 1 && Le16(b, 4) >= 1)  // icon
    return set(b[6] == 0 ? 256 : b[6], b[7] == 0 ? 256 : b[7]);
  if (got >= 22 && Le32(b, 0) == 0x9AC6CDD7) {  // placeable metafile
    const int16_t l = static_cast<int16_t>(Le16(b, 6)), t = static_cast<int16_t>(Le16(b, 8));
    const int16_t r = static_cast<int16_t>(Le16(b, 10)), bo = static_cast<int16_t>(Le16(b, 12));
    return set(r - l, bo - t);
  }
  if (got >= 44 && Le32(b, 0) == 1 && Le32(b, 40) == 0x464D4520) {  // EMF " EMF"
    const int32_t l = static_cast<int32_t>(Le32(b, 8)), t = static_cast<int32_t>(Le32(b, 12));
    const int32_t r = static_cast<int32_t>(Le32(b, 16)), bo = static_cast<int32_t>(Le32(b, 20));
    // The bounds include both edges: 0 to 99 is 100 wide.
    return set(static_cast<long>(r) - l + 1, static_cast<long>(bo) - t + 1);
  }
  return false;
}

// True does not promise a readable size: "BM" alone passes here, while ReadImageSize wants 26
// bytes.
bool HasImageSignature(const std::string& nativePath) {
  std::ifstream in(nativePath, std::ios::binary);
  if (!in) return false;
  std::vector<unsigned char> b(44, 0);
  in.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size()));
  const size_t got = static_cast<size_t>(in.gcount());
  if (got >= 2 && b[0] == 'B' && b[1] == 'M') return true;
  if (got >= 4 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G') return true;
  if (got >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return true;
  if (got >= 6 && Le16(b, 0) == 0 && Le16(b, 2) == 1 && Le16(b, 4) >= 1) return true;  // icon
  if (got >= 4 && Le32(b, 0) == 0x9AC6CDD7) return true;  // placeable metafile
  return got >= 44 && Le32(b, 0) == 1 && Le32(b, 40) == 0x464D4520;  // EMF
}

}  // namespace velmora
