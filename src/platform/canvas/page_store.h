// The finished pages of a report canvas, kept as compact records so that a
// long document does not hold every page's display list until it is rendered:
// fonts and pictures are stored once and referred to by number, an item keeps
// only the fields that differ from a fresh item, and past half a megabyte
// the records move to an unnamed temporary file. Reading a page back gives the
// items exactly as they were added.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/canvas/canvas_page.h"

namespace velmora {

class CanvasPageStore {
 public:
  CanvasPageStore() = default;
  ~CanvasPageStore();
  CanvasPageStore(const CanvasPageStore& other);
  CanvasPageStore& operator=(const CanvasPageStore& other);
  CanvasPageStore(CanvasPageStore&& other) noexcept;
  CanvasPageStore& operator=(CanvasPageStore&& other) noexcept;

  // Records kept in memory up to this many bytes (a study of a hundred
  // pages or so); beyond, in the file.
  static constexpr size_t kMemoryLimit = size_t{512} << 10;

  void Append(const CanvasPage& page);
  void Clear();
  size_t Size() const { return index_.size(); }
  bool Landscape(size_t i) const { return index_[i].landscape; }
  size_t ItemCount(size_t i) const { return index_[i].items; }
  // Replaces into's content by page i (from 0). False when the temporary file
  // could not be read back (the page comes back empty).
  bool Load(size_t i, CanvasPage* into) const;
  // Whether the records have moved to the temporary file (for tests).
  bool Spilled() const { return fd_ >= 0; }

 private:
  struct Entry {
    uint64_t offset;
    uint32_t bytes;
    uint32_t items;
    bool landscape;
    bool inFile;
  };
  uint32_t FontNumber(const CanvasFont& font);
  uint32_t PictureNumber(const PicturePtr& picture);
  void Encode(const CanvasItem& item, std::string& out);
  bool Decode(const char*& p, const char* end, CanvasItem& item) const;
  bool ReadRecord(const Entry& e, std::string& into) const;
  void Write(const std::string& record);
  void CopyFrom(const CanvasPageStore& other);
  // Hands the record buffer on to the next store of this thread.
  void KeepBuffer();

  std::vector<Entry> index_;
  std::vector<CanvasFont> fonts_;
  std::map<std::string, uint32_t> fontNumbers_;
  std::vector<PicturePtr> pictures_;
  std::map<const Picture*, uint32_t> pictureNumbers_;
  std::string memory_;  // records until they move to the file
  int fd_ = -1;
  uint64_t fileSize_ = 0;
  bool fileFailed_ = false;
  std::string record_;  // scratch, kept to reuse its capacity
};

}  // namespace velmora
