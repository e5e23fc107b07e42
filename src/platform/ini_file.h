// Profile (ini) files: PARAM.DTA, NETWORK.DTA, sys.qor and the settings that
// lived in the registry. Section and key names compare regardless of case;
// values are kept as bytes (Windows-1252). Each call reads or writes the file
// afresh: nothing is cached, and a write is on disk when it returns. Several
// reads and writes of one file in a row go through an IniDocument, which
// reads it once and writes it once.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

struct IniEntry {
  std::string name;
  std::string value;
};

// The value of `key` in `section` of the file at `nativePath`, trimmed of
// surrounding blanks and of one pair of enclosing quotes; `defaultValue` when
// the file, the section or the key is missing. `found` tells which.
std::string IniReadString(const std::string& nativePath, std::string_view section,
                          std::string_view key, std::string_view defaultValue = {},
                          bool* found = nullptr);

// Every "name=value" line of the section, in file order (empty when missing).
std::vector<IniEntry> IniReadSection(const std::string& nativePath,
                                     std::string_view section);

bool IniSectionExists(const std::string& nativePath, std::string_view section);

// Writes `key`=`value` into `section`, creating the file, the section or the
// line as needed and keeping every other line as it was. Line breaks in the
// value become blanks so that a value can never add lines of its own. The new
// file replaces the old one in one step and is flushed to the disk. False
// (and nothing changed) when the file cannot be written or the names are not
// usable as names (empty, "=", "]" or a line break).
bool IniWriteString(const std::string& nativePath, std::string_view section,
                    std::string_view key, std::string_view value);

// Removes the key's line; true when the file no longer holds it.
bool IniDeleteKey(const std::string& nativePath, std::string_view section,
                  std::string_view key);

// One profile file read once: reads and changes answer as the functions above
// would, the changes kept in memory until Save writes the file, once.
class IniDocument {
 public:
  explicit IniDocument(std::string nativePath);

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue = {}, bool* found = nullptr) const;
  std::vector<IniEntry> ReadSection(std::string_view section) const;
  bool SectionExists(std::string_view section) const;
  // False (nothing changed) for names that are not usable as names.
  bool WriteString(std::string_view section, std::string_view key, std::string_view value);
  void DeleteKey(std::string_view section, std::string_view key);

  // Writes the file, durably, when a change was asked; true when there was
  // none.
  bool Save();

 private:
  bool FindSection(std::string_view section, size_t& header, size_t& end) const;

  std::string path_;
  std::vector<std::string> lines_;  // without line ends
  bool crlf_ = true;                // line end to write back
  bool changed_ = false;
};

// A profile file read once, and read again only once it changed on disk
// (another file, another size, or a new modification or change time): for
// settings that every page reads while the user may still change them.
class WatchedIniFile {
 public:
  explicit WatchedIniFile(std::string nativePath);

  const std::string& Path() const { return path_; }
  const IniDocument& Current();
  // Whether the file was there when Current last looked.
  bool Existed() const { return stamp_.exists; }

 private:
  struct Stamp {
    bool exists = false;
    unsigned long long device = 0, inode = 0;
    long long size = 0, modifiedSec = 0, modifiedNsec = 0, changedSec = 0, changedNsec = 0;
    bool operator==(const Stamp&) const = default;
  };
  static Stamp StampOf(const std::string& nativePath);

  std::string path_;
  Stamp stamp_;
  std::optional<IniDocument> document_;
};

// The thread's watched copy of a file, shared by every reader that asks for
// the same path: a new document reads the settings again only when they
// changed on disk, not because it is new.
std::shared_ptr<WatchedIniFile> SharedWatchedIniFile(const std::string& nativePath);

// Writes `content` to `nativePath` through a temporary file in the same folder
// that is flushed and then renamed over the target. False on any failure.
bool WriteFileDurably(const std::string& nativePath, std::string_view content);

}  // namespace velmora
