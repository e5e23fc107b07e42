#include "platform/output_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text_encoding.h"

namespace velmora {
namespace {

struct Fault {
  OutputFault kind = OutputFault::None;
  long long bytesLeft = 0;
};

Fault& CurrentFault() {
  static Fault fault;
  static std::once_flag fromEnvironment;
  std::call_once(fromEnvironment, [] {
    const char* v = std::getenv("VELMORA_OUTPUT_FAULT");
    if (v == nullptr) return;
    const std::string text = v;
    if (text == "readonly") {
      fault.kind = OutputFault::ReadOnly;
    } else if (text.rfind("nospace:", 0) == 0) {
      fault.kind = OutputFault::NoSpace;
      fault.bytesLeft = std::atoll(text.c_str() + 8);
    }
  });
  return fault;
}

std::string Folder(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string Name(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Every temporary of an output ends so: a mark no user gives a file of his
// own, so that the sweep below never takes one. The temporaries of older
// versions (".name.XXXXXX") cannot be told from a user's ".name.ancien" and
// are left alone.
constexpr std::string_view kTemporaryMark = ".velmora-temp-";
constexpr size_t kTemporaryRandom = 6;

bool IsTemporaryOf(const std::string& entry, const std::string& stem) {
  if (entry.size() != stem.size() + kTemporaryMark.size() + kTemporaryRandom ||
      entry.compare(0, stem.size(), stem) != 0 ||
      entry.compare(stem.size(), kTemporaryMark.size(), kTemporaryMark) != 0)
    return false;
  return std::all_of(entry.end() - kTemporaryRandom, entry.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// Temporaries of the output `name` in `folder` that no writer holds: a run
// killed while writing left them. A live writer holds its lock from before
// it writes until after its rename, so it is never touched.
void RemoveAbandonedTemporaries(const std::string& folder, const std::string& stem) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* e = readdir(dir)) {
    const std::string entry = e->d_name;
    if (!IsTemporaryOf(entry, stem)) continue;
    const std::string path = (folder == "/" ? std::string() : folder) + "/" + entry;
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat held, named;
    if (fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        lstat(path.c_str(), &named) == 0 && named.st_ino == held.st_ino &&
        named.st_dev == held.st_dev)
      unlink(path.c_str());
    close(fd);
  }
  closedir(dir);
}

std::vector<std::string>& Failures() {
  static std::vector<std::string> failures;
  return failures;
}

OutputStepHook stepHook = nullptr;

void Step(const char* step) {
  if (stepHook != nullptr) stepHook(step);
}

void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

const std::vector<std::string>& FailedOutputs() { return Failures(); }

namespace {

void RecordFailure(const std::string& sentence) {
  std::vector<std::string>& f = Failures();
  if (std::find(f.begin(), f.end(), sentence) == f.end()) f.push_back(sentence);
}

}  // namespace

void RecordFailedOutput(const std::string& nativePath) {
  RecordFailure(Cp1252ToUtf8("le fichier ") + nativePath + Cp1252ToUtf8(" n'a pas pu être écrit"));
}

void RecordLostOutput(const std::string& what) { RecordFailure(Cp1252ToUtf8(what)); }

void ForgetFailedOutputs() { Failures().clear(); }

void SetOutputFault(OutputFault fault, long long bytesLeft) {
  CurrentFault() = {fault, bytesLeft};
}

void SetOutputStepHook(OutputStepHook hook) { stepHook = hook; }

int FaultOnCreation() { return CurrentFault().kind == OutputFault::ReadOnly ? EROFS : 0; }

size_t BytesTheFaultLets(size_t size, int* error) {
  Fault& fault = CurrentFault();
  if (fault.kind != OutputFault::NoSpace) return size;
  // What fits goes, as on a real disk, then the write fails.
  const size_t lets = static_cast<size_t>(std::clamp<long long>(fault.bytesLeft, 0, static_cast<long long>(size)));
  fault.bytesLeft -= static_cast<long long>(lets);
  if (lets < size && error != nullptr) *error = ENOSPC;
  return lets;
}

std::string WriteFailureCause(int error) {
  const char* cause;
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      cause = "le disque est plein";
      break;
    case EROFS:
    case EACCES:
    case EPERM:
      cause = "le dossier est protégé en écriture";
      break;
    case ENOENT:
    case ENOTDIR:
      cause = "le dossier n'existe pas";
      break;
    case ENAMETOOLONG:
      cause = "le nom est trop long";
      break;
    case EISDIR:
      cause = "un dossier porte déjà ce nom";
      break;
    case kNameIsSystemObject:
      cause = "ce nom désigne un périphérique ou un fichier du système, pas un fichier de votre "
              "dossier : choisissez un autre nom";
      break;
    case kNameHasControlCharacter:
      cause = "son nom contient un caractère de contrôle (retour à la ligne, tabulation...) : "
              "choisissez un autre nom";
      break;
    case EILSEQ:
      cause = "son nom contient « ? » ou un caractère que le logiciel ne sait pas écrire : "
              "choisissez un autre nom";
      break;
    default:
      cause = "erreur d'écriture";
      break;
  }
  return cause;
}

std::string OutputFailureMessage(const std::string& nativePath, int error) {
  const std::string cause = WriteFailureCause(error);
  const std::string name = nativePath.empty() ? std::string("(sans nom)") : nativePath;
  return "Le fichier \"" + Utf8ToCp1252(name) + "\" n'a pas pu être enregistré (" + cause +
         "). Le fichier précédent, s'il existait, est conservé.";
}

int OutputNameRefusal(const std::string& nativePath) {
  for (const char c : nativePath) {
    const unsigned char u = static_cast<unsigned char>(c);
    // Cut at such a character, the name would be another file's.
    if (u < 0x20 || u == 0x7F) return kNameHasControlCharacter;
  }
  const std::string name = Name(nativePath);
  if (name.empty() || name == "." || name == "..") return EISDIR;
  // A character the program's text cannot hold arrives here as '?', which
  // no Windows name may contain either: the user chose another name than
  // the one that would be written, so nothing is.
  if (name.find('?') != std::string::npos) return EILSEQ;
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path full(nativePath);
  if (full.is_relative()) full = fs::current_path(ec) / full;
  // Through any link on the way: a folder that leads into the system's own
  // is the system's.
  const fs::path folder = fs::weakly_canonical(full.parent_path(), ec);
  const std::string where = (ec ? full.parent_path().lexically_normal() : folder).string() + "/";
  for (const char* system : {"/dev/", "/proc/", "/sys/"})
    if (where.rfind(system, 0) == 0) return kNameIsSystemObject;
  const fs::file_status there = fs::symlink_status(full, ec);
  if (!ec && fs::exists(there) && !fs::is_regular_file(there) && !fs::is_symlink(there))
    return fs::is_directory(there) ? EISDIR : kNameIsSystemObject;
  return 0;
}

OutputFile::OutputFile(std::string nativePath, int permissions)
    : path_(std::move(nativePath)), permissions_(permissions) {}

OutputFile::~OutputFile() {
  if (!committed_) Abandon();
}

bool OutputFile::Fail(int error) {
  if (error_ == 0) {
    error_ = error != 0 ? error : EIO;
    RecordFailedOutput(path_);
  }
  Abandon();
  return false;
}

const std::string& OutputFile::HandOverByName() {
  if (fd_ >= 0 && !buffer_.empty()) Flush();
  if (fd_ >= 0) close(std::exchange(fd_, -1));
  byName_ = true;
  Step("handed over");
  return temporary_;
}

bool OutputFile::Open() {
  if (fd_ >= 0 || !temporary_.empty()) return true;
  if (const int refusal = OutputNameRefusal(path_)) return Fail(refusal);
  const std::string name = Name(path_);
  if (const int e = FaultOnCreation()) return Fail(e);
  // Hidden and beside the final name, so that the rename stays in one file
  // system; mkostemp creates it exclusively, which never follows a link.
  const std::string folder = Folder(path_);
  // A name near the limit keeps room for the temporary's additions; the
  // rename then judges the final name.
  const std::string stem = "." + name.substr(0, NAME_MAX / 2);
  RemoveAbandonedTemporaries(folder, stem);
  for (int essai = 0;; ++essai) {
    temporary_ = (folder == "/" ? std::string() : folder) + "/" + stem +
                 std::string(kTemporaryMark) + std::string(kTemporaryRandom, 'X');
    fd_ = mkostemp(temporary_.data(), O_CLOEXEC);
    if (fd_ < 0) {
      const int e = errno;
      temporary_.clear();
      return Fail(e);
    }
    // Another run's clean-up may have taken the new file for an abandoned
    // one before it was locked: then it is unlinked, and made again.
    struct stat st;
    if (flock(fd_, LOCK_EX) != 0 || fstat(fd_, &st) != 0) return Fail(errno);
    if (st.st_nlink > 0 || essai == 10) break;
    close(std::exchange(fd_, -1));
  }
  lock_ = dup(fd_);
  if (lock_ < 0) return Fail(errno);
  if (fchmod(fd_, static_cast<mode_t>(permissions_)) != 0) return Fail(errno);
  Step("created");
  return true;
}

bool OutputFile::Write(std::string_view bytes) {
  if (error_ != 0) return false;
  if (fd_ < 0 && !Open()) return false;
  // Writers hand over a line at a time: gather them into fewer calls.
  buffer_.append(bytes);
  return buffer_.size() < kBufferSize || Flush();
}

bool OutputFile::Flush() {
  int cut = 0;
  const std::string_view bytes =
      std::string_view(buffer_).substr(0, BytesTheFaultLets(buffer_.size(), &cut));
  const bool full = cut != 0;
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Fail(errno);
    if (n == 0) return Fail(ENOSPC);
    done += static_cast<size_t>(n);
    Step("written");
  }
  buffer_.clear();
  flushed_ += static_cast<long long>(done);
  return full ? Fail(ENOSPC) : true;
}

bool OutputFile::Commit() {
  if (error_ != 0) return false;
  if (committed_) return true;
  if (temporary_.empty() && !Open()) return false;
  if (byName_) {
    // A library wrote the temporary by name: take what it left, as long as
    // it is still a plain file of ours.
    fd_ = open(temporary_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd_ < 0) return Fail(errno);
    struct stat st;
    if (fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) return Fail(EIO);
    const long long added = st.st_size - flushed_;
    int cut = 0;
    if (added > 0) BytesTheFaultLets(static_cast<size_t>(added), &cut);
    if (cut != 0) return Fail(cut);
    if (fchmod(fd_, static_cast<mode_t>(permissions_)) != 0) return Fail(errno);
  }
  if (!buffer_.empty() && !Flush()) return false;
  if (fsync(fd_) != 0) return Fail(errno);
  Step("synced");
  const int fd = std::exchange(fd_, -1);
  if (close(fd) != 0) return Fail(errno);
  if (rename(temporary_.c_str(), path_.c_str()) != 0) return Fail(errno);
  temporary_.clear();
  if (lock_ >= 0) close(std::exchange(lock_, -1));
  committed_ = true;
  Step("renamed");
  SyncFolder(Folder(path_));
  Step("folder synced");
  return true;
}

void OutputFile::Abandon() {
  buffer_.clear();
  if (fd_ >= 0) close(std::exchange(fd_, -1));
  if (!temporary_.empty()) unlink(temporary_.c_str());
  temporary_.clear();
  if (lock_ >= 0) close(std::exchange(lock_, -1));
}

std::string OutputFile::ErrorMessage() const {
  return error_ == 0 ? std::string() : OutputFailureMessage(path_, error_);
}

bool CopyIntoOutput(const std::string& nativeSource, OutputFile& out) {
  const int in = open(nativeSource.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  struct stat st;
  bool ok = fstat(in, &st) == 0 && S_ISREG(st.st_mode);
  char buf[65536];
  while (ok) {
    const ssize_t n = read(in, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    ok = out.Write({buf, static_cast<size_t>(n)});
  }
  close(in);
  return ok;
}

bool WriteOutputFile(const std::string& nativePath, std::string_view bytes,
                     std::string* message, int permissions) {
  OutputFile out(nativePath, permissions);
  if (out.Open() && out.Write(bytes) && out.Commit()) return true;
  if (message != nullptr) *message = out.ErrorMessage();
  return false;
}

}  // namespace velmora
