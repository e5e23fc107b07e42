// Outside libraries that few runs need, opened at their first use rather
// than bound by the loader at every start of the program.
#pragma once

#include <initializer_list>
#include <mutex>
#include <string>

namespace velmora {

struct LibrarySymbol {
  const char* name;
  void* into;  // the function pointer to fill
};

template <typename F>
LibrarySymbol Bind(const char* name, F& into) {
  static_assert(sizeof(F) == sizeof(void*), "a plain function pointer");
  return {name, &into};
}

// Opens the library by its file name and fills every pointer; false, with
// the library or function that is missing in `why`, when either fails.
bool LoadLibrarySymbols(const char* file, std::initializer_list<LibrarySymbol> symbols,
                        std::string* why);

// The same for a library the program reports on itself: when it cannot be
// used, says so on the error output, naming it by `what` ("drawing").
bool LoadLibrarySymbolsOrSay(const char* file, const char* what,
                             std::initializer_list<LibrarySymbol> symbols);

// The first outcome of a load, kept for the process: `load(&why)` runs once
// whatever the number of callers; after a failure every caller gets its reason.
class LoadedOnce {
 public:
  template <typename Load>
  bool Ensure(Load load, std::string* error) {
    std::call_once(once_, [&] { loaded_ = load(&why_); });
    if (!loaded_ && error != nullptr) *error = why_;
    return loaded_;
  }

 private:
  std::once_flag once_;
  bool loaded_ = false;
  std::string why_;
};

// Loads the library once for `once`: false, with "the <what> library cannot
// be used: <reason>" in `error`, for every caller after a failure.
bool LoadLibraryOnce(LoadedOnce& once, const char* file, const char* what,
                     std::initializer_list<LibrarySymbol> symbols, std::string* error);

}  // namespace velmora
