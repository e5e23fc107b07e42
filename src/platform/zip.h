// Zip archives through libzip.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmora {

struct ZipMember {
  std::string source;  // native path of the file to pack
  std::string name;    // name of the member in the archive
};

// Creates (or replaces) the archive with exactly these members, compressed
// with deflate. `progress` receives whole percentages from 0 to 100 while the
// archive is written. Returns 0, or the zip library's error code with its
// text in `error`; on failure no partial archive is left behind.
int ZipCreate(const std::string& archive, const std::vector<ZipMember>& members,
              const std::function<void(int percent)>& progress, std::string* error);

// Opens the archive with a consistency check and counts its members; -1 (and
// the reason in `error`) when it cannot be read as a sound zip archive.
long ZipCountMembers(const std::string& archive, std::string* error);

// The names of the archive's members, in order (empty when unreadable).
std::vector<std::string> ZipMemberNames(const std::string& archive);

}  // namespace velmora
