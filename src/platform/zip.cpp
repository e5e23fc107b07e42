#include "platform/zip.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/files.h"
#include "platform/output_file.h"
#include "platform/shared_library.h"

namespace velmora {
namespace {

// The zip library (and the crypto and bzip2 libraries it brings) is loaded
// by the first archive opened or written, not at every start of the program.
struct ZipLibrary {
  decltype(&zip_close) close;
  decltype(&zip_discard) discard;
  decltype(&zip_error_code_zip) error_code_zip;
  decltype(&zip_error_fini) error_fini;
  decltype(&zip_error_init_with_code) error_init_with_code;
  decltype(&zip_error_strerror) error_strerror;
  decltype(&zip_fclose) fclose;
  decltype(&zip_file_add) file_add;
  decltype(&zip_file_get_external_attributes) file_get_external_attributes;
  decltype(&zip_file_strerror) file_strerror;
  decltype(&zip_fopen_index) fopen_index;
  decltype(&zip_fread) fread;
  decltype(&zip_get_error) get_error;
  decltype(&zip_get_name) get_name;
  decltype(&zip_get_num_entries) get_num_entries;
  decltype(&zip_open) open;
  decltype(&zip_register_progress_callback_with_state) register_progress_callback_with_state;
  decltype(&zip_source_file) source_file;
  decltype(&zip_source_free) source_free;
  decltype(&zip_stat_index) stat_index;
  decltype(&zip_stat_init) stat_init;
  decltype(&zip_strerror) strerror;
};
ZipLibrary zl;

// False, with the reason in `error`, when the library cannot be loaded.
bool LoadZip(std::string* error) {
  static LoadedOnce once;
  return LoadLibraryOnce(
      once, "libzip.so.4", "zip",
      {Bind("zip_close", zl.close),
       Bind("zip_discard", zl.discard),
       Bind("zip_error_code_zip", zl.error_code_zip),
       Bind("zip_error_fini", zl.error_fini),
       Bind("zip_error_init_with_code", zl.error_init_with_code),
       Bind("zip_error_strerror", zl.error_strerror),
       Bind("zip_fclose", zl.fclose),
       Bind("zip_file_add", zl.file_add),
       Bind("zip_file_get_external_attributes", zl.file_get_external_attributes),
       Bind("zip_file_strerror", zl.file_strerror),
       Bind("zip_fopen_index", zl.fopen_index),
       Bind("zip_fread", zl.fread),
       Bind("zip_get_error", zl.get_error),
       Bind("zip_get_name", zl.get_name),
       Bind("zip_get_num_entries", zl.get_num_entries),
       Bind("zip_open", zl.open),
       Bind("zip_register_progress_callback_with_state", zl.register_progress_callback_with_state),
       Bind("zip_source_file", zl.source_file),
       Bind("zip_source_free", zl.source_free),
       Bind("zip_stat_index", zl.stat_index),
       Bind("zip_stat_init", zl.stat_init),
       Bind("zip_strerror", zl.strerror)},
      error);
}

std::string ErrorText(int code) {
  zip_error_t e;
  zl.error_init_with_code(&e, code);
  std::string text = zl.error_strerror(&e);
  zl.error_fini(&e);
  return text;
}

struct ProgressState {
  const std::function<void(int)>* report;
  int last = -1;
};

void OnProgress(zip_t*, double fraction, void* user) {
  ProgressState* state = static_cast<ProgressState*>(user);
  const int percent = static_cast<int>(fraction * 100.0 + 0.5);
  if (percent == state->last) return;
  state->last = percent;
  (*state->report)(percent);
}

}  // namespace

int ZipCreate(const std::string& archive, const std::vector<ZipMember>& members,
              const std::function<void(int percent)>& progress, std::string* error) {
  if (!LoadZip(error)) return ZIP_ER_INTERNAL;
  int code = 0;
  zip_t* za = zl.open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (za == nullptr) {
    if (error != nullptr) *error = ErrorText(code);
    return code;
  }
  for (const ZipMember& m : members) {
    zip_source_t* src = zl.source_file(za, m.source.c_str(), 0, -1);
    if (src == nullptr || zl.file_add(za, m.name.c_str(), src, ZIP_FL_ENC_GUESS) < 0) {
      if (src != nullptr) zl.source_free(src);
      code = zl.error_code_zip(zl.get_error(za));
      if (error != nullptr) *error = m.source + ": " + zl.strerror(za);
      zl.discard(za);
      return code != 0 ? code : ZIP_ER_INTERNAL;
    }
  }
  ProgressState state{&progress};
  if (progress) {
    progress(0);
    state.last = 0;
    zl.register_progress_callback_with_state(za, 0.01, OnProgress, nullptr, &state);
  }
  if (zl.close(za) != 0) {
    code = zl.error_code_zip(zl.get_error(za));
    if (error != nullptr) *error = zl.strerror(za);
    zl.discard(za);
    return code != 0 ? code : ZIP_ER_INTERNAL;
  }
  // The archive holds clients' dossiers: the library makes it readable by
  // everyone the umask allows.
  KeepFromOthers(archive);
  if (progress && state.last != 100) progress(100);
  return 0;
}

long ZipCountMembers(const std::string& archive, std::string* error) {
  if (!LoadZip(error)) return -1;
  int code = 0;
  zip_t* za = zl.open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (za == nullptr) {
    if (error != nullptr) *error = ErrorText(code);
    return -1;
  }
  const zip_int64_t n = zl.get_num_entries(za, 0);
  zl.discard(za);
  return static_cast<long>(n);
}

std::vector<std::string> ZipMemberNames(const std::string& archive) {
  if (!LoadZip(nullptr)) return {};
  std::vector<std::string> names;
  int code = 0;
  zip_t* za = zl.open(archive.c_str(), ZIP_RDONLY, &code);
  if (za == nullptr) return names;
  const zip_int64_t n = zl.get_num_entries(za, 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    const char* name = zl.get_name(za, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
    names.push_back(name != nullptr ? name : "");
  }
  zl.discard(za);
  return names;
}

namespace {

bool IsPlainName(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.size() > 255) return false;
  for (const char c : name) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f || c == '/' || c == '\\' || c == ':') return false;
  }
  return true;
}

bool IsLink(zip_t* za, zip_uint64_t i) {
  zip_uint8_t opsys = 0;
  zip_uint32_t attributes = 0;
  if (zl.file_get_external_attributes(za, i, 0, &opsys, &attributes) != 0) return false;
  if (opsys != ZIP_OPSYS_UNIX) return false;
  const unsigned mode = (attributes >> 16) & 0170000u;
  return mode == 0120000u || mode == 0040000u;
}

// Reads member i to its end, handing each block to `sink`; false on a read
// error (a wrong CRC shows at the end) or when more than `cap` bytes come.
bool ReadMember(zip_t* za, zip_uint64_t i, unsigned long long cap,
                const std::function<bool(const char*, size_t)>& sink, std::string* error,
                bool* tooLarge) {
  zip_file_t* zf = zl.fopen_index(za, i, 0);
  if (zf == nullptr) {
    if (error != nullptr) *error = zl.strerror(za);
    return false;
  }
  char block[65536];
  unsigned long long total = 0;
  for (;;) {
    const zip_int64_t n = zl.fread(zf, block, sizeof block);
    if (n < 0) {
      if (error != nullptr) *error = zl.file_strerror(zf);
      zl.fclose(zf);
      return false;
    }
    if (n == 0) break;
    total += static_cast<unsigned long long>(n);
    if (total > cap) {
      if (tooLarge != nullptr) *tooLarge = true;
      if (error != nullptr) *error = "member too large";
      zl.fclose(zf);
      return false;
    }
    if (!sink(block, static_cast<size_t>(n))) {
      zl.fclose(zf);
      return false;
    }
  }
  return zl.fclose(zf) == 0;
}

}  // namespace

ZipExtractStatus ZipExtract(const std::string& archive, const std::string& nativeFolder,
                            const std::function<bool(const std::string& name)>& accept,
                            const ZipExtractLimits& limits,
                            const std::function<void(int percent)>& progress,
                            std::vector<std::string>* extracted, std::string* error,
                            int* writeError) {
  std::vector<std::string> written;
  auto refused = [&](int e) {
    if (writeError != nullptr) *writeError = e != 0 ? e : EIO;
  };
  // An empty folder would put the members in the current folder or the root.
  if (nativeFolder.empty() || nativeFolder == "/") {
    if (error != nullptr) *error = "no target folder";
    refused(ENOENT);
    return ZipExtractStatus::WriteFailed;
  }
  if (!LoadZip(error)) return ZipExtractStatus::Unreadable;
  int code = 0;
  zip_t* za = zl.open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (za == nullptr) {
    if (error != nullptr) *error = ErrorText(code);
    return ZipExtractStatus::Unreadable;
  }
  const zip_int64_t n = zl.get_num_entries(za, 0);
  if (n < 0 || n > limits.maxMembers) {
    zl.discard(za);
    if (error != nullptr) *error = "too many members";
    return ZipExtractStatus::TooMany;
  }
  // Every name is looked at before anything is written.
  std::vector<zip_uint64_t> chosen;
  unsigned long long announced = 0;
  for (zip_int64_t i = 0; i < n; ++i) {
    const zip_uint64_t ui = static_cast<zip_uint64_t>(i);
    const char* raw = zl.get_name(za, ui, ZIP_FL_ENC_RAW);
    const std::string name = raw != nullptr ? raw : "";
    if (!IsPlainName(name) || IsLink(za, ui)) {
      zl.discard(za);
      if (error != nullptr) *error = "unsafe member name: " + name;
      return ZipExtractStatus::UnsafeName;
    }
    if (!accept || !accept(name)) continue;
    zip_stat_t st;
    zl.stat_init(&st);
    if (zl.stat_index(za, ui, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE) != 0) {
      if (st.size > limits.maxMemberBytes) {
        zl.discard(za);
        if (error != nullptr) *error = "member too large: " + name;
        return ZipExtractStatus::TooLarge;
      }
      announced += st.size;
    }
    chosen.push_back(ui);
  }
  if (announced > limits.maxTotalBytes) {
    zl.discard(za);
    if (error != nullptr) *error = "archive too large";
    return ZipExtractStatus::TooLarge;
  }
  auto fail = [&](ZipExtractStatus status) {
    for (const std::string& w : written) unlink((nativeFolder + "/" + w).c_str());
    zl.discard(za);
    return status;
  };
  unsigned long long total = 0;
  for (size_t k = 0; k < chosen.size(); ++k) {
    const std::string name = zl.get_name(za, chosen[k], ZIP_FL_ENC_RAW);
    const std::string path = nativeFolder + "/" + name;
    unlink(path.c_str());
    int fd = -1;
    if (const int e = FaultOnCreation()) {
      errno = e;
    } else {
      fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    }
    if (fd < 0) {
      if (error != nullptr) *error = path + ": " + std::strerror(errno);
      refused(errno);
      return fail(ZipExtractStatus::WriteFailed);
    }
    written.push_back(name);
    bool tooLarge = false;
    bool writeFailed = false;
    const unsigned long long left =
        limits.maxTotalBytes > total ? limits.maxTotalBytes - total : 0;
    const bool ok = ReadMember(
        za, chosen[k], std::min(limits.maxMemberBytes, left),
        [&](const char* p, size_t len) {
          total += len;
          int cut = 0;
          size_t lets = BytesTheFaultLets(len, &cut);
          while (lets > 0) {
            const ssize_t w = write(fd, p, lets);
            if (w <= 0) {
              refused(w == 0 ? ENOSPC : errno);
              writeFailed = true;
              return false;
            }
            p += w;
            lets -= static_cast<size_t>(w);
          }
          if (cut != 0) {
            refused(cut);
            writeFailed = true;
          }
          return !writeFailed;
        },
        error, &tooLarge);
    if (close(fd) != 0 && !writeFailed) {
      refused(errno);
      writeFailed = true;
    }
    if (!ok || writeFailed) {
      if (writeFailed && error != nullptr) *error = path + ": write failed";
      return fail(tooLarge      ? ZipExtractStatus::TooLarge
                  : writeFailed ? ZipExtractStatus::WriteFailed
                                : ZipExtractStatus::Corrupt);
    }
    if (progress) progress(static_cast<int>((k + 1) * 100 / chosen.size()));
  }
  zl.discard(za);
  if (extracted != nullptr) *extracted = written;
  return ZipExtractStatus::Ok;
}

long ZipVerify(const std::string& archive, std::string* error) {
  if (!LoadZip(error)) return -1;
  int code = 0;
  zip_t* za = zl.open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (za == nullptr) {
    if (error != nullptr) *error = ErrorText(code);
    return -1;
  }
  const zip_int64_t n = zl.get_num_entries(za, 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    if (!ReadMember(za, static_cast<zip_uint64_t>(i), ~0ull,
                    [](const char*, size_t) { return true; }, error, nullptr)) {
      zl.discard(za);
      return -1;
    }
  }
  zl.discard(za);
  return static_cast<long>(n);
}

}  // namespace velmora
