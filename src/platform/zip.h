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

namespace velmora {

// Bounds on what one extraction may write: an archive from outside must not
// fill the disk or the folder.
struct ZipExtractLimits {
  long maxMembers = 4096;
  unsigned long long maxMemberBytes = 64ull << 20;
  unsigned long long maxTotalBytes = 512ull << 20;
};

enum class ZipExtractStatus {
  Ok,
  Unreadable,   // not a sound zip archive
  UnsafeName,   // a member named with a folder, "..", a drive, a control character, or a link
  TooMany,      // more members than allowed
  TooLarge,     // a member or the whole beyond the size bounds
  Corrupt,      // a member does not read back whole (CRC, truncation)
  WriteFailed,  // the folder refused a file
};

// Extracts into `nativeFolder` the members whose names `accept` answers true.
// Every member name of the archive must be a plain file name (no folder part,
// no link), or nothing is extracted. Members are written without following
// links, replacing a file of the same name. On failure the files written so
// far are removed again; the reason goes to `error`, and for WriteFailed the
// system's error number to `writeError`. `extracted` receives the names
// written.
ZipExtractStatus ZipExtract(const std::string& archive, const std::string& nativeFolder,
                            const std::function<bool(const std::string& name)>& accept,
                            const ZipExtractLimits& limits,
                            const std::function<void(int percent)>& progress,
                            std::vector<std::string>* extracted, std::string* error,
                            int* writeError = nullptr);

// Reads every member whole, so that a wrong CRC or a cut member shows; the
// member count, or -1 with the reason in `error`.
long ZipVerify(const std::string& archive, std::string* error);

}  // namespace velmora
