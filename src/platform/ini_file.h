// Profile (ini) files: PARAM.DTA, NETWORK.DTA, sys.qor and the settings that
// lived in the registry. Section and key names compare regardless of case;
// values are kept as bytes (Windows-1252). Each call reads or writes the file
// afresh: nothing is cached, and a write is on disk when it returns.
#pragma once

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

// Writes `content` to `nativePath` through a temporary file in the same folder
// that is flushed and then renamed over the target. False on any failure.
bool WriteFileDurably(const std::string& nativePath, std::string_view content);

}  // namespace velmora
