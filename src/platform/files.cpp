#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "platform/output_file.h"
#include "platform/paths.h"
#include "platform/text_encoding.h"

namespace velmora {
namespace {

// Glob match of two texts already folded to one case.
bool Match(std::string_view mask, std::string_view name) {
  size_t m = 0, n = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == '?' || mask[m] == name[n])) {
      ++m;
      ++n;
    } else if (m < mask.size() && mask[m] == '*') {
      star = m++;
      resume = n;
    } else if (star != std::string_view::npos) {
      m = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

}  // namespace

bool PathExists(const std::string& nativePath) {
  struct stat st;
  return !nativePath.empty() && lstat(nativePath.c_str(), &st) == 0;
}

bool FolderExists(const std::string& nativePath) {
  struct stat st;
  return !nativePath.empty() && stat(nativePath.c_str(), &st) == 0 &&
         S_ISDIR(st.st_mode);
}

bool RegularFileExists(const std::string& nativePath) {
  struct stat st;
  return !nativePath.empty() && stat(nativePath.c_str(), &st) == 0 &&
         S_ISREG(st.st_mode);
}

bool CreateFolders(const std::string& nativePath) {
  if (nativePath.empty()) return false;
  std::string path = nativePath;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  for (size_t pos = 1; pos <= path.size(); ++pos) {
    if (pos < path.size() && path[pos] != '/') continue;
    const std::string part = path.substr(0, pos);
    if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  return FolderExists(path);
}

FolderCreation CreatePrivateFolder(const std::string& nativePath) {
  std::string path = nativePath;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  const size_t slash = path.rfind('/');
  if (slash != std::string::npos && slash > 0 && !CreateFolders(path.substr(0, slash)))
    return FolderCreation::Failed;
  if (mkdir(path.c_str(), 0700) != 0)
    return errno == EEXIST ? FolderCreation::AlreadyExists : FolderCreation::Failed;
  // The umask can only remove bits; make the mode exact anyway.
  if (chmod(path.c_str(), 0700) != 0) return FolderCreation::Failed;
  return FolderCreation::Created;
}

std::string UserWorkFolder() {
  auto folder = [](const char* variable) -> std::string {
    const char* v = std::getenv(variable);
    return v != nullptr && v[0] == '/' ? std::string(v) : std::string();
  };
  std::string base = folder("XDG_RUNTIME_DIR");
  if (base.empty() || !FolderExists(base)) base = folder("XDG_CACHE_HOME");
  if (base.empty()) {
    const std::string home = folder("HOME");
    if (!home.empty()) base = home + "/.cache";
  }
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return base.empty() || base == "/" ? std::string() : base + "/velmora";
}

std::string DocumentsFolder() {
  const char* h = std::getenv("HOME");
  if (h == nullptr || h[0] != '/') return {};
  const std::string home = h;
  std::string documents;
  const char* c = std::getenv("XDG_CONFIG_HOME");
  const std::string config = c != nullptr && c[0] == '/' ? std::string(c) : home + "/.config";
  std::ifstream dirs(config + "/user-dirs.dirs");
  // Lines as the desktop writes them: XDG_DOCUMENTS_DIR="$HOME/Documents".
  for (std::string line; std::getline(dirs, line);) {
    const std::string key = "XDG_DOCUMENTS_DIR=\"";
    if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    if (!value.empty() && value[0] == '/') documents = value;
  }
  if (documents.empty() || !FolderExists(documents)) documents = home + "/Documents";
  if (!FolderExists(documents)) documents = home;
  while (documents.size() > 1 && documents.back() == '/') documents.pop_back();
  return documents == "/" ? documents : documents + "/";
}

int OpenNoFollow(const std::string& nativePath, int flags, int mode) {
  return open(nativePath.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, mode);
}

bool WriteFileNoFollow(const std::string& nativePath, std::string_view bytes, WriteMode mode,
                       int permissions) {
  int flags = O_WRONLY | O_CREAT;
  switch (mode) {
    case WriteMode::Replace:
      flags |= O_TRUNC;
      break;
    case WriteMode::Append:
    case WriteMode::AppendSynced:
      flags |= O_APPEND;
      break;
    case WriteMode::CreateNew:
      flags |= O_EXCL;
      break;
  }
  const int fd = OpenNoFollow(nativePath, flags, permissions);
  if (fd < 0) return false;
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<size_t>(n);
  }
  bool ok = written == bytes.size();
  if (mode == WriteMode::AppendSynced && fsync(fd) != 0) ok = false;
  return close(fd) == 0 && ok;
}

std::FILE* OpenStreamNoFollow(const std::string& nativePath, const char* mode) {
  const std::string_view m(mode);
  const bool writes = m.find('w') != std::string_view::npos;
  const int fd = writes ? OpenNoFollow(nativePath, O_WRONLY | O_CREAT | O_TRUNC)
                        : OpenNoFollow(nativePath, O_RDONLY);
  if (fd < 0) return nullptr;
  std::FILE* f = fdopen(fd, mode);
  if (f == nullptr) close(fd);
  return f;
}

namespace {
constexpr const char* kInUseMark = "velmora.run";
constexpr const char* kPendingSuffix = ".new";
int heldMark = -1;
int heldFolder = -1;
}  // namespace

bool MarkFolderInUse(const std::string& nativeFolder) {
  // The folder itself is locked before its mark is begun: a mark begun and
  // never finished (the run killed in between) is then known for a dead
  // run's by the folder's free lock.
  const int folderFd = open(nativeFolder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folderFd < 0) return false;
  if (flock(folderFd, LOCK_EX | LOCK_NB) != 0) {
    close(folderFd);
    return false;
  }
  // The mark appears under its final name already locked, so that no other
  // run can take it for the mark of a dead one.
  const std::string mark = nativeFolder + "/" + kInUseMark;
  const std::string pending = mark + kPendingSuffix;
  const int fd = OpenNoFollow(pending, O_RDWR | O_CREAT | O_EXCL);
  if (fd < 0) {
    close(folderFd);
    return false;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0 || rename(pending.c_str(), mark.c_str()) != 0) {
    unlink(pending.c_str());
    close(fd);
    close(folderFd);
    return false;
  }
  if (heldMark >= 0) close(heldMark);
  if (heldFolder >= 0) close(heldFolder);
  heldMark = fd;
  heldFolder = folderFd;
  return true;
}

int RemoveAbandonedFolders(const std::string& nativeBase,
                           bool (*isOurs)(const std::string& name)) {
  DIR* d = opendir(nativeBase.c_str());
  if (d == nullptr) return 0;
  std::vector<std::string> abandoned;
  while (const dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name == "." || name == ".." || !isOurs(name)) continue;
    const std::string folder = nativeBase + "/" + name;
    struct stat st;
    if (lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid())
      continue;
    const int fd = OpenNoFollow(folder + "/" + kInUseMark, O_RDONLY);
    if (fd >= 0) {
      if (flock(fd, LOCK_EX | LOCK_NB) == 0) abandoned.push_back(folder);
      close(fd);
      continue;
    }
    // Killed while its mark was being made: the mark's first step is there
    // and nobody holds the folder any more.
    if (!IsRegularFileNoFollow(folder + "/" + kInUseMark + kPendingSuffix)) continue;
    const int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folderFd < 0) continue;
    if (flock(folderFd, LOCK_EX | LOCK_NB) == 0) abandoned.push_back(folder);
    close(folderFd);
  }
  closedir(d);
  int removed = 0;
  for (const std::string& folder : abandoned) {
    std::error_code ec;
    // Links inside are removed, never followed.
    std::filesystem::remove_all(folder, ec);
    if (!ec) ++removed;
  }
  return removed;
}

LogFile::~LogFile() { Close(); }

bool LogFile::Open(const std::string& nativePath) {
  Close();
  file_ = OpenStreamNoFollow(nativePath, "wb");
  return file_ != nullptr;
}

void LogFile::Close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
}

void LogFile::Write(std::string_view bytes) {
  if (file_ == nullptr) return;
  std::fwrite(bytes.data(), 1, bytes.size(), file_);
  std::fflush(file_);
}

bool KeepFromOthers(const std::string& nativePath) {
  struct stat st;
  if (lstat(nativePath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if ((st.st_mode & 0007) == 0) return true;
  return chmod(nativePath.c_str(), st.st_mode & 0770) == 0;
}

bool IsFolderNoFollow(const std::string& nativePath) {
  struct stat st;
  return lstat(nativePath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsRegularFileNoFollow(const std::string& nativePath) {
  struct stat st;
  return lstat(nativePath.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

bool IsExecutableFile(const std::string& nativePath) {
  return RegularFileExists(nativePath) && access(nativePath.c_str(), X_OK) == 0;
}

bool FolderAcceptsNewFiles(const std::string& nativeFolder) {
  // A folder the tests make read-only refuses the probe as it refuses outputs.
  if (FaultOnCreation() != 0) return false;
  std::string probe = nativeFolder;
  if (probe.empty() || probe.back() != '/') probe += '/';
  probe += ".velmora-probe-XXXXXX";
  const int fd = mkstemp(probe.data());
  if (fd < 0) return false;
  close(fd);
  unlink(probe.c_str());
  return true;
}

bool NameMatchesMask(std::string_view cp1252Name, std::string_view cp1252Mask) {
  if (cp1252Mask == "*.*" || cp1252Mask == "*") return true;
  return Match(FoldNameCase(cp1252Mask), FoldNameCase(cp1252Name));
}

std::vector<std::string> MatchingEntries(const std::string& nativeFolder,
                                         std::string_view mask) {
  std::vector<std::string> names;
  DIR* d = opendir(nativeFolder.empty() ? "." : nativeFolder.c_str());
  if (d == nullptr) return names;
  const bool all = mask == "*.*" || mask == "*";
  const std::string folded = FoldNameCase(Utf8ToCp1252(mask));
  while (const dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    if (all || Match(folded, FoldNameCase(Utf8ToCp1252(name)))) names.push_back(name);
  }
  closedir(d);
  std::sort(names.begin(), names.end());
  return names;
}

bool CopyFileBytes(const std::string& source, const std::string& target) {
  const int in = open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  struct stat st;
  if (fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(in);
    return false;
  }
  // The copy keeps the source's rights of owner and group, never everyone's:
  // the program copies clients' archives and documents.
  const int out = open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                       (st.st_mode & 0660) | 0600);
  if (out < 0) {
    close(in);
    return false;
  }
  bool ok = true;
  char buf[65536];
  for (;;) {
    const ssize_t n = read(in, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    ssize_t done = 0;
    while (ok && done < n) {
      const ssize_t w = write(out, buf + done, static_cast<size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) ok = false;
      else done += w;
    }
    if (!ok) break;
  }
  ok = fsync(out) == 0 && ok;
  ok = close(out) == 0 && ok;
  close(in);
  if (!ok) unlink(target.c_str());
  return ok;
}

bool RemoveFile(const std::string& nativePath) {
  return unlink(nativePath.c_str()) == 0;
}

bool RemoveEmptyFolder(const std::string& nativePath) {
  return rmdir(nativePath.c_str()) == 0;
}

bool SetReadOnly(const std::string& nativePath, bool readOnly) {
  struct stat st;
  if (lstat(nativePath.c_str(), &st) != 0 || S_ISLNK(st.st_mode)) return false;
  mode_t mode = st.st_mode & 07777;
  mode = readOnly ? (mode & ~0222) : (mode | S_IWUSR);
  return chmod(nativePath.c_str(), mode) == 0;
}

bool IsReadOnly(const std::string& nativePath) {
  struct stat st;
  return stat(nativePath.c_str(), &st) == 0 && (st.st_mode & S_IWUSR) == 0;
}

long long FileSize(const std::string& nativePath) {
  struct stat st;
  if (stat(nativePath.c_str(), &st) != 0) return -1;
  return static_cast<long long>(st.st_size);
}

bool FileVersionOf(const std::string& nativePath, FileVersion& version) {
  struct stat st;
  if (stat(nativePath.c_str(), &st) != 0) return false;
  version = {static_cast<unsigned long long>(st.st_dev),
             static_cast<unsigned long long>(st.st_ino), static_cast<long long>(st.st_size),
             static_cast<long long>(st.st_mtim.tv_sec), static_cast<long long>(st.st_mtim.tv_nsec)};
  return true;
}

bool FileModificationTime(const std::string& nativePath, std::tm& local) {
  struct stat st;
  return stat(nativePath.c_str(), &st) == 0 && localtime_r(&st.st_mtime, &local) != nullptr;
}

std::string FileModificationDate(const std::string& nativePath) {
  struct tm local;
  if (!FileModificationTime(nativePath, local)) return {};
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday);
  return buf;
}

std::string CurrentFolder() {
  char buf[PATH_MAX];
  if (getcwd(buf, sizeof buf) == nullptr) return ".";
  return buf;
}

bool ChangeCurrentFolder(const std::string& nativePath) {
  return chdir(nativePath.c_str()) == 0;
}

}  // namespace velmora
