#include "platform/zip.h"

#include <zip.h>

namespace velmora {
namespace {

std::string ErrorText(int code) {
  zip_error_t e;
  zip_error_init_with_code(&e, code);
  std::string text = zip_error_strerror(&e);
  zip_error_fini(&e);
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
  int code = 0;
  zip_t* za = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (za == nullptr) {
    if (error != nullptr) *error = ErrorText(code);
    return code;
  }
  for (const ZipMember& m : members) {
    zip_source_t* src = zip_source_file(za, m.source.c_str(), 0, -1);
    if (src == nullptr || zip_file_add(za, m.name.c_str(), src, ZIP_FL_ENC_GUESS) < 0) {
      if (src != nullptr) zip_source_free(src);
      code = zip_error_code_zip(zip_get_error(za));
      if (error != nullptr) *error = m.source + ": " + zip_strerror(za);
      zip_discard(za);
      return code != 0 ? code : ZIP_ER_INTERNAL;
    }
  }
  ProgressState state{&progress};
  if (progress) {
    progress(0);
    state.last = 0;
    zip_register_progress_callback_with_state(za, 0.01, OnProgress, nullptr, &state);
  }
  if (zip_close(za) != 0) {
    code = zip_error_code_zip(zip_get_error(za));
    if (error != nullptr) *error = zip_strerror(za);
    zip_discard(za);
    return code != 0 ? code : ZIP_ER_INTERNAL;
  }
  if (progress && state.last != 100) progress(100);
  return 0;
}

long ZipCountMembers(const std::string& archive, std::string* error) {
  int code = 0;
  zip_t* za = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (za == nullptr) {
    if (error != nullptr) *error = ErrorText(code);
    return -1;
  }
  const zip_int64_t n = zip_get_num_entries(za, 0);
  zip_discard(za);
  return static_cast<long>(n);
}

std::vector<std::string> ZipMemberNames(const std::string& archive) {
  std::vector<std::string> names;
  int code = 0;
  zip_t* za = zip_open(archive.c_str(), ZIP_RDONLY, &code);
  if (za == nullptr) return names;
  const zip_int64_t n = zip_get_num_entries(za, 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    const char* name = zip_get_name(za, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
    names.push_back(name != nullptr ? name : "");
  }
  zip_discard(za);
  return names;
}

}  // namespace velmora
