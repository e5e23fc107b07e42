// Outside libraries that few runs need, opened at their first use rather
// than bound by the loader at every start of the program.
#pragma once

#include <initializer_list>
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

}  // namespace velmora
