#include "platform/canvas/page_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace velmora {
namespace {

// Which fields an item record carries, in the order they follow its mask.
enum PageStoreField : uint16_t {
  kStoredText = 1 << 0,
  kStoredFont = 1 << 1,
  kStoredJustify = 1 << 2,
  kStoredX = 1 << 3,
  kStoredY = 1 << 4,
  kStoredBaseline = 1 << 5,
  kStoredWidth = 1 << 6,
  kStoredX2 = 1 << 7,
  kStoredY2 = 1 << 8,
  kStoredPenColour = 1 << 9,
  kStoredPenWidth = 1 << 10,
  kStoredPenStyle = 1 << 11,
  kStoredNoStroke = 1 << 12,
  kStoredFill = 1 << 13,
  kStoredFillColour = 1 << 14,
  kStoredPicture = 1 << 15,
};

void PageStorePutVarint(std::string& out, uint64_t v) {
  while (v >= 0x80) {
    out.push_back(static_cast<char>((v & 0x7F) | 0x80));
    v >>= 7;
  }
  out.push_back(static_cast<char>(v));
}

bool PageStoreGetVarint(const char*& p, const char* end, uint64_t& v) {
  v = 0;
  for (int shift = 0; shift < 64; shift += 7) {
    if (p >= end) return false;
    const auto b = static_cast<unsigned char>(*p++);
    v |= static_cast<uint64_t>(b & 0x7F) << shift;
    if (!(b & 0x80)) return true;
  }
  return false;
}

// Doubles travel as their bits, so that a page reads back exactly (-0.0
// included) and renders to the same bytes.
uint64_t PageStoreBits(double d) {
  uint64_t b;
  std::memcpy(&b, &d, sizeof b);
  return b;
}

void PageStorePutDouble(std::string& out, double d) {
  char b[sizeof d];
  std::memcpy(b, &d, sizeof d);
  out.append(b, sizeof d);
}

bool PageStoreGetDouble(const char*& p, const char* end, double& d) {
  if (end - p < static_cast<std::ptrdiff_t>(sizeof d)) return false;
  std::memcpy(&d, p, sizeof d);
  p += sizeof d;
  return true;
}

std::string PageStoreFontKey(const CanvasFont& f) {
  std::string key = f.face;
  key.push_back('\0');
  PageStorePutDouble(key, f.size);
  PageStorePutVarint(key, f.colour);
  key.push_back(static_cast<char>((f.bold ? 1 : 0) | (f.italic ? 2 : 0) | (f.underline ? 4 : 0)));
  return key;
}

bool PageStoreSameFont(const CanvasFont& a, const CanvasFont& b) {
  return PageStoreBits(a.size) == PageStoreBits(b.size) && a.colour == b.colour &&
         a.bold == b.bold && a.italic == b.italic && a.underline == b.underline &&
         a.face == b.face;
}

int PageStoreOpenFile() {
  std::error_code error;
  std::string path = std::filesystem::temp_directory_path(error).string();
  if (error || path.empty()) path = "/tmp";
  if (path.back() != '/') path += '/';
  path += "velmora-pages-XXXXXX";
  const int fd = mkostemp(path.data(), O_CLOEXEC);
  // Unnamed from the start: the file goes when the store closes it or the
  // process ends, however it ends.
  if (fd >= 0) unlink(path.c_str());
  return fd;
}

bool PageStoreWriteAll(int fd, const char* data, size_t size, uint64_t offset) {
  while (size > 0) {
    const ssize_t n = pwrite(fd, data, size, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
    offset += static_cast<uint64_t>(n);
  }
  return true;
}

// The record buffer of the last store on this thread to end in memory, kept
// for the next one: a fresh buffer's pages are new to the process and cost a
// fault each on first write, which for a short document is more than the
// copying of its records.
thread_local std::string pageStoreSpare;

}  // namespace

CanvasPageStore::~CanvasPageStore() {
  if (fd_ >= 0) close(fd_);
  KeepBuffer();
}

void CanvasPageStore::KeepBuffer() {
  // One grown past the limit (a full disk) is not worth keeping.
  if (memory_.capacity() <= pageStoreSpare.capacity() || memory_.capacity() > kMemoryLimit)
    return;
  memory_.clear();
  pageStoreSpare.swap(memory_);
}

CanvasPageStore::CanvasPageStore(const CanvasPageStore& other) { CopyFrom(other); }

CanvasPageStore& CanvasPageStore::operator=(const CanvasPageStore& other) {
  if (this != &other) {
    Clear();
    CopyFrom(other);
  }
  return *this;
}

CanvasPageStore::CanvasPageStore(CanvasPageStore&& other) noexcept { *this = std::move(other); }

CanvasPageStore& CanvasPageStore::operator=(CanvasPageStore&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    index_ = std::move(other.index_);
    fonts_ = std::move(other.fonts_);
    fontNumbers_ = std::move(other.fontNumbers_);
    pictures_ = std::move(other.pictures_);
    pictureNumbers_ = std::move(other.pictureNumbers_);
    memory_ = std::move(other.memory_);
    fd_ = std::exchange(other.fd_, -1);
    fileSize_ = std::exchange(other.fileSize_, 0);
    fileFailed_ = std::exchange(other.fileFailed_, false);
    other.Clear();
  }
  return *this;
}

void CanvasPageStore::CopyFrom(const CanvasPageStore& other) {
  fonts_ = other.fonts_;
  fontNumbers_ = other.fontNumbers_;
  pictures_ = other.pictures_;
  pictureNumbers_ = other.pictureNumbers_;
  std::string record;
  for (const Entry& e : other.index_) {
    if (!other.ReadRecord(e, record)) record.clear();
    Entry mine = e;
    mine.bytes = static_cast<uint32_t>(record.size());
    if (record.empty()) mine.items = 0;
    index_.push_back(mine);
    Write(record);
  }
}

void CanvasPageStore::Clear() {
  index_.clear();
  fonts_.clear();
  fontNumbers_.clear();
  pictures_.clear();
  pictureNumbers_.clear();
  KeepBuffer();
  memory_.clear();
  memory_.shrink_to_fit();
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  fileSize_ = 0;
  fileFailed_ = false;
}

uint32_t CanvasPageStore::FontNumber(const CanvasFont& font) {
  // Rows of one style come in runs: the last font is the likely one.
  if (!fonts_.empty() && PageStoreSameFont(fonts_.back(), font))
    return static_cast<uint32_t>(fonts_.size() - 1);
  const auto [it, added] =
      fontNumbers_.try_emplace(PageStoreFontKey(font), static_cast<uint32_t>(fonts_.size()));
  if (added) fonts_.push_back(font);
  return it->second;
}

uint32_t CanvasPageStore::PictureNumber(const PicturePtr& picture) {
  const auto [it, added] =
      pictureNumbers_.try_emplace(picture.get(), static_cast<uint32_t>(pictures_.size()));
  if (added) pictures_.push_back(picture);
  return it->second;
}

void CanvasPageStore::Encode(const CanvasItem& it, std::string& out) {
  static const CanvasFont kFreshFont;
  uint16_t mask = 0;
  if (!it.text.empty()) mask |= kStoredText;
  if (!PageStoreSameFont(it.font, kFreshFont)) mask |= kStoredFont;
  if (it.justify != Justify::Left) mask |= kStoredJustify;
  if (PageStoreBits(it.x)) mask |= kStoredX;
  if (PageStoreBits(it.y)) mask |= kStoredY;
  if (PageStoreBits(it.baseline)) mask |= kStoredBaseline;
  if (PageStoreBits(it.width)) mask |= kStoredWidth;
  if (PageStoreBits(it.x2)) mask |= kStoredX2;
  if (PageStoreBits(it.y2)) mask |= kStoredY2;
  if (it.penColour) mask |= kStoredPenColour;
  if (PageStoreBits(it.penWidth)) mask |= kStoredPenWidth;
  if (it.penStyle) mask |= kStoredPenStyle;
  if (!it.stroke) mask |= kStoredNoStroke;
  if (it.fill) mask |= kStoredFill;
  if (it.fillColour != 0xFFFFFF) mask |= kStoredFillColour;
  if (it.picture) mask |= kStoredPicture;

  // The kind byte also carries the role, and whether a cell's room follows
  // the other fields.
  out.push_back(static_cast<char>(static_cast<unsigned>(it.kind) |
                                  static_cast<unsigned>(it.role) << 2 |
                                  (PageStoreBits(it.room) ? 0x80u : 0u)));
  out.push_back(static_cast<char>(mask & 0xFF));
  out.push_back(static_cast<char>(mask >> 8));
  if (mask & kStoredText) {
    PageStorePutVarint(out, it.text.size());
    out += it.text;
  }
  if (mask & kStoredFont) PageStorePutVarint(out, FontNumber(it.font));
  if (mask & kStoredJustify) out.push_back(static_cast<char>(it.justify));
  for (const auto& [bit, value] : {std::pair{kStoredX, it.x}, {kStoredY, it.y},
                                   {kStoredBaseline, it.baseline}, {kStoredWidth, it.width},
                                   {kStoredX2, it.x2}, {kStoredY2, it.y2}})
    if (mask & bit) PageStorePutDouble(out, value);
  if (mask & kStoredPenColour) PageStorePutVarint(out, it.penColour);
  if (mask & kStoredPenWidth) PageStorePutDouble(out, it.penWidth);
  if (mask & kStoredPenStyle) {
    const auto s = static_cast<int64_t>(it.penStyle);
    PageStorePutVarint(out, (static_cast<uint64_t>(s) << 1) ^ static_cast<uint64_t>(s >> 63));
  }
  if (mask & kStoredFillColour) PageStorePutVarint(out, it.fillColour);
  if (mask & kStoredPicture) PageStorePutVarint(out, PictureNumber(it.picture));
  if (PageStoreBits(it.room)) PageStorePutDouble(out, it.room);
}

bool CanvasPageStore::Decode(const char*& p, const char* end, CanvasItem& it) const {
  if (end - p < 3) return false;
  const auto head = static_cast<unsigned char>(p[0]);
  const auto kind = static_cast<unsigned char>(head & 3);
  const auto role = static_cast<unsigned char>((head >> 2) & 7);
  const uint16_t mask = static_cast<uint16_t>(static_cast<unsigned char>(p[1]) |
                                              static_cast<unsigned char>(p[2]) << 8);
  p += 3;
  if (role > static_cast<unsigned char>(ItemRole::Title)) return false;
  it.kind = static_cast<CanvasItem::Kind>(kind);
  it.role = static_cast<ItemRole>(role);
  uint64_t v = 0;
  it.text.clear();
  if (mask & kStoredText) {
    if (!PageStoreGetVarint(p, end, v) || v > static_cast<uint64_t>(end - p)) return false;
    it.text.assign(p, static_cast<size_t>(v));
    p += v;
  }
  if (mask & kStoredFont) {
    if (!PageStoreGetVarint(p, end, v) || v >= fonts_.size()) return false;
    it.font = fonts_[static_cast<size_t>(v)];
  } else {
    it.font = CanvasFont{};
  }
  it.justify = Justify::Left;
  if (mask & kStoredJustify) {
    if (p >= end || static_cast<unsigned char>(*p) > static_cast<unsigned char>(Justify::Block))
      return false;
    it.justify = static_cast<Justify>(*p++);
  }
  for (auto [bit, field] : {std::pair{kStoredX, &it.x}, {kStoredY, &it.y},
                            {kStoredBaseline, &it.baseline}, {kStoredWidth, &it.width},
                            {kStoredX2, &it.x2}, {kStoredY2, &it.y2}}) {
    *field = 0;
    if ((mask & bit) && !PageStoreGetDouble(p, end, *field)) return false;
  }
  it.penColour = 0;
  if (mask & kStoredPenColour) {
    if (!PageStoreGetVarint(p, end, v)) return false;
    it.penColour = static_cast<uint32_t>(v);
  }
  it.penWidth = 0;
  if ((mask & kStoredPenWidth) && !PageStoreGetDouble(p, end, it.penWidth)) return false;
  it.penStyle = 0;
  if (mask & kStoredPenStyle) {
    if (!PageStoreGetVarint(p, end, v)) return false;
    it.penStyle = static_cast<int>(static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1));
  }
  it.stroke = !(mask & kStoredNoStroke);
  it.fill = (mask & kStoredFill) != 0;
  it.fillColour = 0xFFFFFF;
  if (mask & kStoredFillColour) {
    if (!PageStoreGetVarint(p, end, v)) return false;
    it.fillColour = static_cast<uint32_t>(v);
  }
  it.picture.reset();
  if (mask & kStoredPicture) {
    if (!PageStoreGetVarint(p, end, v) || v >= pictures_.size()) return false;
    it.picture = pictures_[static_cast<size_t>(v)];
  }
  it.room = 0;
  if ((head & 0x80) && !PageStoreGetDouble(p, end, it.room)) return false;
  return true;
}

void CanvasPageStore::Append(const CanvasPage& page) {
  record_.clear();
  for (const CanvasItem& it : page.items) Encode(it, record_);
  index_.push_back(Entry{0, static_cast<uint32_t>(record_.size()),
                         static_cast<uint32_t>(page.items.size()), page.landscape, false});
  Write(record_);
}

void CanvasPageStore::Write(const std::string& record) {
  Entry& e = index_.back();
  if (fd_ < 0 && !fileFailed_ && memory_.size() + record.size() > kMemoryLimit) {
    // Everything so far moves to the file, at the same offsets.
    fd_ = PageStoreOpenFile();
    if (fd_ >= 0 && PageStoreWriteAll(fd_, memory_.data(), memory_.size(), 0)) {
      fileSize_ = memory_.size();
      for (Entry& earlier : index_) earlier.inFile = &earlier != &e;
      memory_.clear();
      memory_.shrink_to_fit();
    } else {
      if (fd_ >= 0) close(fd_);
      fd_ = -1;
      fileFailed_ = true;
    }
  }
  if (fd_ >= 0 && PageStoreWriteAll(fd_, record.data(), record.size(), fileSize_)) {
    e.offset = fileSize_;
    e.inFile = true;
    fileSize_ += record.size();
    return;
  }
  // A full disk keeps the rest of the document in memory.
  e.offset = memory_.size();
  e.inFile = false;
  // The whole room at once: only the pages written to are ever touched, and
  // growing by doubling copied the records again at each step.
  if (memory_.size() + record.size() > memory_.capacity() && !fileFailed_) {
    if (memory_.empty()) memory_.swap(pageStoreSpare);
    memory_.reserve(kMemoryLimit);
  }
  memory_ += record;
}

bool CanvasPageStore::ReadRecord(const Entry& e, std::string& into) const {
  if (!e.inFile) {
    into.assign(memory_, static_cast<size_t>(e.offset), e.bytes);
    return true;
  }
  into.resize(e.bytes);
  size_t done = 0;
  while (done < e.bytes) {
    const ssize_t n = pread(fd_, into.data() + done, e.bytes - done,
                            static_cast<off_t>(e.offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool CanvasPageStore::Load(size_t i, CanvasPage* into) const {
  const Entry& e = index_[i];
  into->landscape = e.landscape;
  std::string fromFile;
  const char* p = memory_.data() + e.offset;
  if (e.inFile) {
    if (!ReadRecord(e, fromFile)) {
      into->items.clear();
      return false;
    }
    p = fromFile.data();
  }
  const char* end = p + e.bytes;
  into->items.resize(e.items);
  for (size_t k = 0; k < e.items; ++k) {
    if (!Decode(p, end, into->items[k])) {
      into->items.resize(k);
      return false;
    }
  }
  return true;
}

}  // namespace velmora
