// File and folder operations of the file system, on native paths (see
// platform/paths.h for turning the system's Windows paths into native ones).
#pragma once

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
// Opens a file without following a link in its last component (open(2)
// flags and mode); -1 on failure. For files of the run's work folder.
int OpenNoFollow(const std::string& nativePath, int flags, int mode = 0600);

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

// The local date of the file's last modification as AAAAMMJJ (a link is
// followed); empty when the file cannot be read.
std::string FileModificationDate(const std::string& nativePath);

// The current folder (native), without trailing separator.
std::string CurrentFolder();
bool ChangeCurrentFolder(const std::string& nativePath);

}  // namespace velmora
