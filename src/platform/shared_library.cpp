#include "platform/shared_library.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstring>

namespace velmora {

bool LoadLibrarySymbols(const char* file, std::initializer_list<LibrarySymbol> symbols,
                        std::string* why) {
  void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* e = dlerror();
    if (why != nullptr) *why = e != nullptr ? e : std::string(file) + " cannot be loaded";
    return false;
  }
  for (const LibrarySymbol& s : symbols) {
    void* p = dlsym(library, s.name);
    if (p == nullptr) {
      if (why != nullptr) *why = std::string(file) + " lacks " + s.name;
      dlclose(library);
      return false;
    }
    std::memcpy(s.into, &p, sizeof p);
  }
  return true;
}

bool LoadLibrarySymbolsOrSay(const char* file, const char* what,
                             std::initializer_list<LibrarySymbol> symbols) {
  std::string why;
  if (LoadLibrarySymbols(file, symbols, &why)) return true;
  std::fprintf(stderr, "velmora: the %s library cannot be used: %s\n", what, why.c_str());
  return false;
}

bool LoadLibraryOnce(LoadedOnce& once, const char* file, const char* what,
                     std::initializer_list<LibrarySymbol> symbols, std::string* error) {
  return once.Ensure(
      [&](std::string* why) {
        if (LoadLibrarySymbols(file, symbols, why)) return true;
        *why = std::string("the ") + what + " library cannot be used: " + *why;
        return false;
      },
      error);
}

}  // namespace velmora
