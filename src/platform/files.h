// File and folder operations of the file system, on native paths (see
// platform/paths.h for turning the system's Windows paths into native ones).
#pragma once

#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Any entry (file, folder, link) of that name.
bool PathExists(const std::string& nativePath);
bool FolderExists(const std::string& nativePath);
bool RegularFileExists(const std::string& nativePath);

// Creates the folder and its missing parents; true when it exists afterwards.
bool CreateFolders(const std::string& nativePath);

enum class FolderCreation { Created, AlreadyExists, Failed };

// Creates the folder readable and writable by this user only (mode 0700),
// its missing parents normally. Creation is exclusive: when the folder is
// already there, even made by another process a moment ago, the answer is
// AlreadyExists and nothing is touched.
FolderCreation CreatePrivateFolder(const std::string& nativePath);

// This user's own folder for the program's work folders when the shared one
// cannot be used: the runtime folder, else the cache folder (native, no
// trailing separator). Empty when the environment names neither.
std::string UserWorkFolder();

// The user's documents folder: the desktop's own (XDG_DOCUMENTS_DIR of
// user-dirs.dirs), else ~/Documents, else the home folder; native, with a
// trailing "/". Empty when the environment names no home.
std::string DocumentsFolder();
// Opens a file without following a link in its last component (open(2)
// flags and mode); -1 on failure. For files of the run's work folder.
int OpenNoFollow(const std::string& nativePath, int flags, int mode = 0600);

// The same refusal of a link, for the callers above the platform.
enum class WriteMode {
  Replace,       // created, or emptied first
  Append,        // created when missing
  AppendSynced,  // the same, and on disk before the answer
  CreateNew,     // refused when the file exists
};
// Writes the bytes; false when the file cannot be opened or a byte is not
// written.
bool WriteFileNoFollow(const std::string& nativePath, std::string_view bytes, WriteMode mode,
                       int permissions = 0600);
// A stdio stream on the file: "rb" reads, "wb" creates or empties. Null on
// failure.
std::FILE* OpenStreamNoFollow(const std::string& nativePath, const char* mode);

// Marks a work folder as used by this process until it ends, even killed
// (a lock the system lets go with the process). One folder at a time: marking
// another lets the previous one go.
bool MarkFolderInUse(const std::string& nativeFolder);
// Removes the folders under `nativeBase` named as `isOurs` accepts, owned by
// this user, that a process marked and that no running process holds any
// more. Unmarked folders are left alone. Returns how many went.
int RemoveAbandonedFolders(const std::string& nativeBase,
                           bool (*isOurs)(const std::string& name));

// A log written line by line, emptied at opening, opened without following a
// link and readable by its owner only.
class LogFile {
 public:
  LogFile() = default;
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
  ~LogFile();
  bool Open(const std::string& nativePath);
  bool IsOpen() const { return file_ != nullptr; }
  void Close();
  // The bytes as they stand, on disk before the answer leaves the buffer.
  void Write(std::string_view bytes);

 private:
  std::FILE* file_ = nullptr;
};

// Takes from a file this program made the rights of users outside its owner
// and group: what it holds are clients' data.
bool KeepFromOthers(const std::string& nativePath);

// Entry kinds that do not follow a link: a link to a folder is neither.
bool IsFolderNoFollow(const std::string& nativePath);
bool IsRegularFileNoFollow(const std::string& nativePath);

// Whether both paths name one file (links followed).
bool SameFile(const std::string& a, const std::string& b);

// A regular file this user may run.
bool IsExecutableFile(const std::string& nativePath);

// Whether a file can be created in the folder: a probe file is made and
// removed at once.
bool FolderAcceptsNewFiles(const std::string& nativeFolder);

// Names of the entries of `nativeFolder` (hidden ones included, "." and ".."
// excluded) that match `mask` regardless of case; "*" any run of characters,
// "?" one character; "*.*" matches every name, as on Windows. The mask and
// the names returned are native (UTF-8) text.
std::vector<std::string> MatchingEntries(const std::string& nativeFolder,
                                         std::string_view mask);
// The same test on one Windows-1252 name.
bool NameMatchesMask(std::string_view cp1252Name, std::string_view cp1252Mask);

// Copies the bytes of a regular file into a new file, which must not exist;
// the copy is flushed. False when anything fails (a partial copy is removed).
bool CopyFileBytes(const std::string& source, const std::string& target);

bool RemoveFile(const std::string& nativePath);
bool RemoveEmptyFolder(const std::string& nativePath);

// The Windows read-only attribute: the write permission bits.
bool SetReadOnly(const std::string& nativePath, bool readOnly);
bool IsReadOnly(const std::string& nativePath);

// The file's size in bytes, or -1.
long long FileSize(const std::string& nativePath);

// What tells one version of a file from another: the file itself (device and
// inode), its size and its last modification to the nanosecond.
struct FileVersion {
  unsigned long long device = 0;
  unsigned long long inode = 0;
  long long size = 0;
  long long modifiedSeconds = 0;
  long long modifiedNanoseconds = 0;
  bool operator==(const FileVersion&) const = default;
};
// The version of the file a path names (a link is followed); false when the
// file cannot be read.
bool FileVersionOf(const std::string& nativePath, FileVersion& version);

// The local date of the file's last modification as AAAAMMJJ (a link is
// followed); empty when the file cannot be read.
std::string FileModificationDate(const std::string& nativePath);
// The local time of the last modification (a link is followed); false when
// the file cannot be read.
bool FileModificationTime(const std::string& nativePath, std::tm& local);

// The current folder (native), without trailing separator.
std::string CurrentFolder();
bool ChangeCurrentFolder(const std::string& nativePath);

}  // namespace velmora
